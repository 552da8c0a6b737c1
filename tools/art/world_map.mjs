// The world map: one land from the first village at the bottom up to the peak of 云墟 at the top, with a landmark
// at every place of the road. The places and the bands in which the land is painted are read from the map's
// template, so that the road runs under the buttons wherever they stand. Each band is a picture of its own.
import fs from "node:fs";

import { Painter } from "./painter.mjs";
import { mix, placed, points, radial, range, repeat } from "./svg.mjs";

const WIDTH = 682;
const PAPER = "#ece4d0";
const INK = "#070d10";

/** The places ([x, y] by index) and the bands of the template. */
export function worldMapLayout(root) {
  const template = fs.readFileSync(`${root}/assets/Prefabs/panels/panel_map.qml`, "utf8");
  const places = new Map();
  for (const [, index, x, y] of template.matchAll(/index: (\d+); place: Qt\.point\((\d+), (\d+)\)/g))
    places.set(Number(index), [Number(x), Number(y)]);
  const field = (name) => Number(template.match(new RegExp(`readonly property int ${name}: (\\d+)`))[1]);
  const bands = JSON.parse(template.match(/readonly property var bands: (\[[^\]]*\])/)[1]);
  return { places, bands, reach: field("reach"), fade: field("fade") };
}

// The colour of the land from the top down, as [height, colour]: the heavens, chaos, the sea and the ice, the
// storms and the false court, fire and the nether, the desert, the cold hills, the red valley and the bamboo,
// the evening slope and the green fields of the village.
const LAND = [
  [0, "#0b0d21"], [260, "#211d45"], [560, "#28234a"], [700, "#1d2c4a"], [960, "#19394f"], [1080, "#33233a"],
  [1250, "#352f4c"], [1380, "#3f2130"], [1460, "#4a2119"], [1580, "#1e2030"], [1760, "#24282b"], [1880, "#3a231e"],
  [2000, "#4c3a24"], [2160, "#2d2932"], [2300, "#233239"], [2560, "#283838"], [2680, "#3c2622"], [2800, "#3a3320"],
  [2940, "#23443a"], [3080, "#3a4432"], [3160, "#4a3a2e"], [3260, "#2b5237"], [3360, "#1b3727"],
];

function landAt(y) {
  const after = LAND.findIndex(([at]) => at >= y);
  if (after <= 0) return LAND[after < 0 ? LAND.length - 1 : 0][1];
  const [[y0, c0], [y1, c1]] = [LAND[after - 1], LAND[after]];
  return mix(c0, c1, (y - y0) / (y1 - y0));
}

/** The stops of the land's colour between two heights, fading in over its first `fade` when asked. */
function landStops(top, bottom, fade) {
  const span = bottom - top;
  const inside = LAND.filter(([at]) => at > top && at < bottom).map(([at, color]) => [(at - top) / span, color]);
  const first = fade ? [[0, landAt(top), 0], [fade / span, landAt(top + fade)]] : [[0, landAt(top)]];
  return [...first, ...inside.filter(([at]) => at > (fade ? fade / span : 0)), [1, landAt(bottom)]];
}

// ---- The landmarks. Each stands with its foot at the origin and rises about 70 units, lit from the upper left.

const shape = (d, fill, more = "") => `<path d="${d}" fill="${fill}"${more}/>`;
const poly = (list, fill, more = "") => `<path d="M${points(list)}Z" fill="${fill}"${more}/>`;
const line = (d, stroke, width, more = "") =>
  `<path d="${d}" fill="none" stroke="${stroke}" stroke-width="${width}" stroke-linecap="round"${more}/>`;
const ellipse = (cx, cy, rx, ry, fill, more = "") => `<ellipse cx="${cx}" cy="${cy}" rx="${rx}" ry="${ry}" fill="${fill}"${more}/>`;

let glows = 0;
/** A soft light; its gradient goes along with it. */
function halo(cx, cy, rx, ry, color, alpha) {
  const id = `w${glows++}`;
  return radial(id, [[0, color, alpha], [0.5, color, alpha * 0.4], [1, color, 0]]) + ellipse(cx, cy, rx, ry, `url(#${id})`);
}

/** A mound of earth, lit on its left. */
const mound = (wide, tall, dark, light) =>
  shape(`M${-wide} 0Q${-wide * 0.5} ${-tall} 0 ${-tall}Q${wide * 0.5} ${-tall} ${wide} 0Z`, dark) +
  shape(`M${-wide} 0Q${-wide * 0.5} ${-tall} 0 ${-tall}Q${-wide * 0.2} ${-tall * 0.5} ${-wide * 0.15} 0Z`, light, ' opacity=".55"');

/** A peak, lit on its left face. */
const peak = (x, wide, tall, dark, light, cap) =>
  poly([[x - wide, 0], [x, -tall], [x + wide, 0]], dark) +
  poly([[x - wide, 0], [x, -tall], [x - wide * 0.15, 0]], light, ' opacity=".7"') +
  (cap ? poly([[x - wide * 0.28, -tall * 0.72], [x, -tall], [x + wide * 0.28, -tall * 0.72], [x + wide * 0.08, -tall * 0.78], [x - wide * 0.1, -tall * 0.7]], cap) : "");

const house = (x, s, wall, roof) =>
  placed(x, 0, s,
    poly([[-14, 0], [-14, -16], [14, -16], [14, 0]], wall) + shape("M-5 0V-9H5V0Z", "#f0c870", ' opacity=".85"') +
    shape("M-22-14Q-12-18-10-26H10Q12-18 22-14Q10-17 0-16Q-10-17-22-14Z", roof));

const tree = (x, s, crown, trunk) =>
  placed(x, 0, s, shape("M-2 0V-14H2V0Z", trunk) + ellipse(0, -22, 12, 11, crown) + ellipse(-4, -25, 6, 5, mix(crown, "#ffffff", 0.25), ' opacity=".5"'));

const bareTree = (x, s, color) =>
  placed(x, 0, s, line("M0 0V-30M0-18L-12-30M0-24L10-36M-12-30L-16-38M10-36L16-40M0-30L-3-42", color, 2.6));

const crow = (x, y, s, color) => placed(x, y, s, shape("M-8 0Q-4-5 0-1Q4-5 8 0Q4-2 0 1Q-4-2-8 0Z", color));

const sword = (x, tilt, s, blade, hilt) =>
  `<g transform="translate(${x} 0) rotate(${tilt}) scale(${s})">` +
  poly([[-2.5, 0], [-2.5, -34], [0, -40], [2.5, -34], [2.5, 0]], blade) + shape("M-8 2H8V5H-8ZM-1.5 5H1.5V13H-1.5Z", hilt) + "</g>";

const stele = (x, s, stone, light) =>
  placed(x, 0, s, shape("M-8 0V-26Q0-32 8-26V0Z", stone) + shape("M-8 0V-26Q-4-29 0-30V0Z", light, ' opacity=".5"') +
    line("M-3-21H3M-3-15H3M-3-9H3", "#f0c870", 1.2, ' opacity=".6"'));

const flame = (x, s, outer, inner) =>
  placed(x, 0, s, shape("M0 0C-12 0-14-12-6-22C-6-14-2-14-2-18C-2-26 4-30 2-38C10-30 14-18 10-8C8-2 4 0 0 0Z", outer) +
    shape("M0 0C-6 0-7-7-2-12C-1-8 2-8 2-12C6-8 7-2 0 0Z", inner));

const pavilion = (x, s, wall, roof, lit = "#f0c870") =>
  placed(x, 0, s, poly([[-16, 0], [-16, -14], [16, -14], [16, 0]], wall) + shape("M-10-2H-6V-11H-10ZM-2-2H2V-11H-2ZM6-2H10V-11H6Z", lit, ' opacity=".8"') +
    shape("M-26-12Q-16-16-12-24H12Q16-16 26-12Q12-15 0-14Q-12-15-26-12Z", roof) +
    poly([[-8, -24], [-8, -32], [8, -32], [8, -24]], wall) + shape("M-16-30Q-8-33-6-40H6Q8-33 16-30Q6-32 0-32Q-6-32-16-30Z", roof) +
    shape("M-1-40L0-48 1-40Z", roof));

const cloudBank = (wide, color, alpha) =>
  shape(`M${-wide} 0Q${-wide * 0.8} -14 ${-wide * 0.45} -10Q${-wide * 0.3} -24 0 -18Q${wide * 0.3} -26 ${wide * 0.5} -10Q${wide * 0.85} -12 ${wide} 0Z`,
    color, ` opacity="${alpha}"`);

const cave = (wide, tall, rock, light, mouth) =>
  mound(wide, tall, rock, light) + shape(`M${-wide * 0.4} 0Q${-wide * 0.4} ${-tall * 0.62} 0 ${-tall * 0.62}Q${wide * 0.4} ${-tall * 0.62} ${wide * 0.4} 0Z`, mouth);

// One for each place, by its index: what a traveller sees there.
const LANDMARKS = {
  1: () => // 青石村外: the village, its fields and a tree.
    ellipse(0, -2, 56, 7, "#2f6a3c") + line("M-52-4H52", "#a89a62", 1.2, ' opacity=".5" stroke-dasharray="4 5"') +
    house(-26, 1, "#b8a27a", "#3d2c24") + house(14, 1.2, "#c9b48a", "#46302a") + tree(44, 1, "#3f8a4e", "#3a2a1c") + house(-52, 0.7, "#a8946e", "#3d2c24"),
  2: () => // 落霞坡: a slope under the evening sun, with red maples.
    halo(14, -50, 44, 30, "#ff9a5a", 0.5) + `<circle cx="14" cy="-46" r="13" fill="#f7b36a"/>` +
    mound(56, 34, "#5a3a2a", "#a86a44") + tree(-24, 0.9, "#c4552e", "#2e1e16") + tree(22, 0.75, "#d8763a", "#2e1e16") + tree(-2, 0.6, "#b84a2a", "#2e1e16"),
  3: () => // 葬旧墟: broken pillars and old graves.
    mound(54, 14, "#2c3a34", "#4c6054") + poly([[-36, -8], [-36, -46], [-28, -50], [-28, -8]], "#6a7a72") + poly([[-36, -46], [-28, -50], [-26, -44], [-34, -40]], "#8a9a90") +
    poly([[22, -8], [22, -34], [30, -38], [30, -8]], "#5e6e66") + stele(-6, 0.75, "#56655e", "#8a9a90") + stele(10, 0.55, "#4e5c56", "#7a8a80") + bareTree(44, 0.8, "#2a3530"),
  4: () => // 迷雾竹林: stalks of bamboo in the mist.
    repeat(7, (i) => {
      const x = -40 + i * 13;
      const tall = 50 + ((i * 37) % 24);
      return line(`M${x} 0V${-tall}`, i % 2 ? "#3f8a5c" : "#5aa874", 3.2) + line(`M${x - 1.5} ${-tall * 0.4}H${x + 1.5}M${x - 1.5} ${-tall * 0.7}H${x + 1.5}`, "#1e4a32", 1.4) +
        shape(`M${x} ${-tall + 4}q9-6 16-2q-8 0-16 4Z`, "#6fbf8a");
    }) + halo(0, -16, 64, 16, "#cfe8dc", 0.45),
  5: () => // 黄泉岔: the yellow spring parting into two streams.
    halo(0, -10, 60, 20, "#d8c060", 0.3) + shape("M-6 0Q-10-20-34-34L-28-38Q-6-26 0-14Q6-26 28-38L34-34Q10-20 6 0Z", "#b89a3a", ' opacity=".85"') +
    line("M-2-6Q-6-20-26-32M2-6Q6-20 26-32", "#f0e09a", 1.2, ' opacity=".6"') + stele(-40, 0.6, "#3a3424", "#6a5e40") + bareTree(40, 0.7, "#2a2416"),
  6: () => // 赤炎谷: two red cliffs with fire between them.
    halo(0, -14, 46, 26, "#ff6a30", 0.55) + poly([[-54, 0], [-44, -46], [-30, -52], [-14, 0]], "#5a2216") + poly([[-54, 0], [-44, -46], [-38, -48], [-40, 0]], "#8a3a22") +
    poly([[54, 0], [40, -40], [26, -44], [14, 0]], "#4a1c12") + poly([[14, 0], [26, -44], [30, -42], [24, 0]], "#7a3420") + flame(0, 0.9, "#ff7a3a", "#ffd27a"),
  7: () => // 血牙狼窟: the wolves' den, with red eyes in its mouth.
    cave(52, 48, "#3a2a2a", "#6a4c44", "#120a0a") + poly([[-16, -28], [-12, -18], [-8, -28]], "#e8dcc8") + poly([[8, -28], [12, -18], [16, -28]], "#e8dcc8") +
    ellipse(-6, -12, 2.6, 1.6, "#ff4a3a") + ellipse(6, -12, 2.6, 1.6, "#ff4a3a") + bareTree(-40, 0.7, "#241818"),
  8: () => // 寒鸦古道: an old road stone under a bare tree full of crows.
    mound(50, 10, "#2c3838", "#4a5a58") + bareTree(-10, 1.4, "#1e2626") + crow(-28, -44, 1, "#0e1414") + crow(6, -56, 0.8, "#0e1414") + crow(22, -40, 0.9, "#0e1414") +
    stele(30, 0.6, "#5a6664", "#8a9694"),
  9: () => // 千悲窟: a grey cave with a weeping statue.
    cave(54, 44, "#3a4048", "#646c78", "#0c0e12") + shape("M-40 0V-22Q-40-30-34-30Q-28-30-28-22V0Z", "#8a9098") + ellipse(-34, -34, 5, 5, "#9aa0a8") +
    line("M-36-32V-26M-32-32V-26", "#62bcff", 1, ' opacity=".7"'),
  10: () => // 腐咒兽冢: a barrow of beasts' bones in a green miasma.
    halo(0, -18, 56, 26, "#8adf5a", 0.35) + mound(54, 30, "#2c3424", "#56664a") + shape("M-10-20a7 6 0 1 1 14 0l-2 5h-10z", "#d8d2bc") +
    ellipse(-6, -21, 1.8, 2, "#1a2014") + ellipse(0, -21, 1.8, 2, "#1a2014") + line("M18-8Q28-30 40-28M22-6Q30-20 44-16", "#d8d2bc", 2.4),
  11: () => // 天敕封岳: the sealed mountain, bound with a golden decree.
    peak(0, 58, 74, "#2c3c4c", "#5a7488", "#c8d8e4") + peak(-38, 26, 36, "#24323e", "#4a6070") +
    line("M-40-22Q0-32 40-22", "#e0c070", 2.4) + shape("M-4-32H4V-16H-4Z", "#e0c070") + line("M-2-28H2M-2-24H2M-2-20H2", "#8a3a22", 1),
  12: () => // 冥尊尸宫: a dark palace with violet lamps.
    halo(0, -30, 54, 30, "#9a5ae0", 0.35) + pavilion(0, 1.35, "#241a30", "#120c1a", "#b88aff") + stele(-42, 0.6, "#2a2232", "#4a3c5a") + stele(42, 0.6, "#2a2232", "#4a3c5a"),
  13: () => // 沉沙古城: city walls half sunk in the dunes.
    poly([[-50, 0], [-50, -30], [-40, -30], [-40, -36], [-30, -36], [-30, -30], [30, -30], [30, -36], [40, -36], [40, -30], [50, -30], [50, 0]], "#8a6a40") +
    poly([[-50, 0], [-50, -30], [-40, -30], [-40, -36], [-34, -36], [-34, 0]], "#b08a54") + shape("M-10 0V-18Q0-28 10-18V0Z", "#2a1c10") +
    shape("M-60 0Q-30-16 0-6Q30-18 62 0Z", "#c8a064"),
  14: () => // 无间甬道: a tunnel of arches that has no end.
    repeat(4, (i) => {
      const s = 1 - i * 0.2;
      return shape(`M${-36 * s} 0V${-30 * s}Q0 ${-58 * s} ${36 * s} ${-30 * s}V0H${28 * s}V${-28 * s}Q0 ${-48 * s} ${-28 * s} ${-28 * s}V0Z`, mix("#6a5a48", "#1a1410", i * 0.25));
    }) + shape("M-10 0V-14Q0-22 10-14V0Z", "#060404"),
  15: () => // 肉棺穴: coffins in a red cave.
    halo(0, -16, 56, 22, "#c83a3a", 0.35) + cave(56, 46, "#3a1c1c", "#6a3430", "#1a0808") +
    poly([[-14, 0], [-18, -14], [-12, -26], [-4, -26], [0, -14], [-4, 0]], "#6a3a24") + poly([[4, 0], [0, -12], [6, -22], [13, -22], [17, -12], [13, 0]], "#5a3020"),
  16: () => // 七重碑狱: seven tiers of steles.
    poly([[-56, 0], [-46, -10], [46, -10], [56, 0]], "#3a3a44") + poly([[-40, -10], [-32, -20], [32, -20], [40, -10]], "#4a4a56") +
    stele(-34, 0.55, "#5a5a66", "#8a8a98") + stele(-12, 0.55, "#5a5a66", "#8a8a98") + stele(12, 0.55, "#5a5a66", "#8a8a98") + stele(34, 0.55, "#5a5a66", "#8a8a98") +
    placed(0, -20, 1, stele(-12, 0.55, "#62626e", "#9a9aa8") + stele(12, 0.55, "#62626e", "#9a9aa8") + placed(0, -16, 1, stele(0, 0.6, "#6a6a78", "#a8a8b8"))),
  17: () => // 万足渊: a chasm that crawls with legs.
    halo(0, -8, 50, 14, "#6adf8a", 0.3) + poly([[-58, 0], [-40, -26], [-14, -30], [-8, 0]], "#26322c") + poly([[58, 0], [42, -24], [14, -30], [8, 0]], "#1e2a24") +
    poly([[-58, 0], [-40, -26], [-34, -27], [-46, 0]], "#44564a") + line(repeat(6, (i) => `M${-8 - i * 3} ${-4 - i * 4}l-8 2M${8 + i * 3} ${-4 - i * 4}l8 2`), "#0c1410", 1.6),
  18: () => // 幽冥引渡: the ferry of the dead, its lantern on black water.
    ellipse(0, -4, 56, 8, "#1a2a3a") + line("M-40-6H40", "#8ab8d8", 1, ' opacity=".35"') + shape("M-30-10H30Q24 0 0 0Q-24 0-30-10Z", "#2a2030") +
    line("M10-10V-46M10-46Q24-48 30-40", "#4a3c3a", 2) + halo(30, -34, 16, 16, "#7af0d0", 0.6) + ellipse(30, -34, 3.5, 4.5, "#c8fff0") +
    shape("M-10-10V-26Q-6-32-2-26V-10Z", "#16121c"),
  19: () => // 焚天火域: a mountain of fire.
    halo(0, -40, 56, 40, "#ff6a30", 0.45) + peak(0, 56, 58, "#3a1410", "#7a2a1a") + shape("M-8-50L-4-58 0-52 4-60 8-50Z", "#ff9a4a") +
    flame(-22, 0.6, "#ff7a3a", "#ffd27a") + flame(24, 0.7, "#ff7a3a", "#ffd27a") + flame(0, 1, "#ff5a2a", "#ffc060"),
  20: () => // 伪天庭: a golden court on a cloud.
    halo(0, -30, 58, 36, "#f0d890", 0.35) + placed(0, -8, 1, pavilion(0, 1.3, "#6a5024", "#3a2810") + pavilion(-36, 0.7, "#5a4420", "#3a2810") + pavilion(36, 0.7, "#5a4420", "#3a2810")) +
    cloudBank(58, "#e8dcf0", 0.55),
  21: () => // 兵冢祭坛: a round altar stuck with swords.
    ellipse(0, -4, 52, 10, "#3a3a48") + ellipse(0, -8, 44, 8, "#5a5a6c") + sword(-26, -14, 1, "#b8c4d0", "#6a5a3a") + sword(-8, -4, 1.2, "#d8e0e8", "#8a6a3a") +
    sword(12, 8, 1.05, "#c0ccd8", "#6a5a3a") + sword(30, 18, 0.9, "#a8b4c0", "#6a5a3a") + halo(0, -34, 40, 30, "#c8e0ff", 0.25),
  22: () => // 星陨荒原: a crater where a star fell.
    line("M46-70L8-22", "#f0e0b0", 3, ' opacity=".7"') + halo(8, -22, 20, 16, "#ffe0a0", 0.6) + ellipse(0, -4, 54, 10, "#3a3040") +
    ellipse(4, -6, 30, 6, "#140e18") + shape("M-26-6Q0-16 34-6", "#6a5a70", ' opacity=".6"') + ellipse(8, -10, 4, 4, "#ffe8b0"),
  23: () => // 赤劫: a storm of red lightning.
    cloudBank(56, "#2a1a24", 1) + placed(0, -54, 1, cloudBank(50, "#3a2030", 1)) + poly([[-4, -40], [-14, -16], [-4, -18], [-12, 6], [12, -26], [0, -24], [8, -40]], "#ff5a4a") +
    halo(-4, -18, 30, 30, "#ff4a3a", 0.45) + line("M24-42L32-24 26-24 34-8", "#ff8a6a", 2),
  24: () => // 归墟海眼: the sea's eye, a whirlpool without a floor.
    ellipse(0, -10, 58, 14, "#1c4a66") + repeat(4, (i) => ellipse(0, -10, 46 - i * 11, 11 - i * 2.6, "none", ` stroke="${mix("#8ad0f0", "#0a1a2a", i * 0.22)}" stroke-width="2"`)) +
    ellipse(0, -10, 5, 1.6, "#040a10") + shape("M-50-18q6-10 14-4q-8-2-14 4Z", "#cfe8f4") + shape("M40-20q6-8 12-2q-6-2-12 2Z", "#cfe8f4"),
  25: () => // 太虚幻境: a moon gate full of drifting mist.
    halo(0, -30, 50, 40, "#c8b8ff", 0.35) + shape("M-34 0V-30A34 34 0 0 1 34-30V0H24V-30A24 24 0 0 0-24-30V0Z", "#4a4270") +
    shape("M-34 0V-30A34 34 0 0 1 0-64V-54A24 24 0 0 0-24-30V0Z", "#6a62a0") + ellipse(0, -28, 20, 24, "#b8a8f0", ' opacity=".35"') + cloudBank(46, "#e0d8ff", 0.4),
  26: () => // 九幽寒渊: shards of ice over a frozen deep.
    halo(0, -20, 54, 26, "#a8e0ff", 0.35) + ellipse(0, -2, 52, 7, "#1a3050") + poly([[-40, 0], [-30, -36], [-22, 0]], "#a8d0e8") + poly([[-40, 0], [-30, -36], [-32, 0]], "#e0f2ff") +
    poly([[-16, 0], [-4, -58], [10, 0]], "#8ac0e0") + poly([[-16, 0], [-4, -58], [-6, 0]], "#dcf0ff") + poly([[16, 0], [28, -30], [38, 0]], "#7ab0d0") + poly([[16, 0], [28, -30], [25, 0]], "#c8e8f8"),
  27: () => // 万妖山: the horned mountain of the demons, with their banners.
    peak(0, 54, 66, "#2a2436", "#5a4a6a") + poly([[-22, -36], [-30, -60], [-14, -42]], "#2a2436") + poly([[22, -36], [30, -60], [14, -42]], "#2a2436") +
    ellipse(-8, -34, 3, 2, "#ff5a4a") + ellipse(8, -34, 3, 2, "#ff5a4a") + line("M-44-6V-30M40-6V-28", "#3a2a1a", 2) +
    shape("M-44-30L-32-27-44-22Z", "#c83a3a") + shape("M40-28L52-25 40-20Z", "#c83a3a"),
  28: () => // 斩仙台: a high platform under a great blade.
    poly([[-46, 0], [-36, -22], [36, -22], [46, 0]], "#3a3a50") + poly([[-46, 0], [-36, -22], [-28, -22], [-36, 0]], "#5a5a74") + line("M-30-12H30", "#1a1a28", 2) +
    halo(0, -46, 30, 30, "#e0e8ff", 0.3) + `<g transform="translate(0 -22) rotate(-8)">${poly([[-6, 0], [-8, -52], [0, -62], [8, -52], [6, 0]], "#d8e0f0")}${shape("M-14 2H14V6H-14Z", "#c8a057")}</g>`,
  29: () => // 混沌裂隙: a rift torn in the world, light pouring out.
    halo(0, -34, 50, 40, "#b070ff", 0.5) + poly([[-6, 0], [-14, -24], [-2, -34], [-10, -62], [8, -38], [-2, -28], [10, -6]], "#e8d0ff") +
    poly([[-3, -6], [-8, -24], [2, -33], [-4, -52], [4, -37], [-3, -28], [5, -8]], "#ffffff") +
    ellipse(0, -34, 44, 12, "none", ' stroke="#c8a8ff" stroke-width="1.6" opacity=".6"') + mound(50, 10, "#1e1830", "#3a2e58"),
  30: () => // 鸿蒙古道: the old gate on the first road of the world.
    halo(0, -36, 50, 30, "#f0d890", 0.25) + shape("M-36 0V-44H-30V0ZM30 0V-44H36V0ZM-14 0V-38H-10V0ZM10 0V-38H14V0Z", "#6a5a44") +
    shape("M-46-44Q-24-50-10-58H10Q24-50 46-44Q24-48 0-47Q-24-48-46-44Z", "#3a2e22") + poly([[-36, -40], [-36, -34], [36, -34], [36, -40]], "#8a7250") +
    line("M-40 0H40", "#a89470", 2, ' opacity=".5"'),
  31: () => // 云墟之巅: the peak above the clouds, its pagoda shining.
    halo(0, -56, 70, 54, "#f0d890", 0.5) + peak(0, 56, 62, "#2a2850", "#6a64a0", "#e8e0f8") +
    placed(0, -62, 0.9, repeat(3, (i) => placed(0, -16 * i, 1 - i * 0.18,
      shape("M-12 0V-10H12V0Z", "#3a3060") + shape("M-6-2H6V-8H-6Z", "#f0c870", ' opacity=".9"') + shape("M-22-8Q-12-12-9-18H9Q12-12 22-8Q10-11 0-10Q-10-11-22-8Z", "#1e1a3a"))) +
      shape("M-2-48L0-62 2-48Z", "#f0d890")) +
    cloudBank(58, "#e8e0f8", 0.7),
};

/** Where the landmark of a place stands: its foot just above the place's button. */
const landmarkFoot = ([x, y]) => [x, y - 34];
const LANDMARK_SCALE = 1.25;
const LANDMARK_HEIGHT = 80 * LANDMARK_SCALE;

/** The road through the places, leaving each sideways so that it keeps clear of the landmark above the button. */
function roadPath(places) {
  const [first, ...rest] = places;
  let d = `M${first[0]} ${first[1]}`;
  let [px, py] = first;
  for (const [x, y] of rest) {
    const bend = (x - px) * 0.75;
    d += `C${(px + bend).toFixed(1)} ${py} ${(x - bend).toFixed(1)} ${y} ${x} ${y}`;
    [px, py] = [x, y];
  }
  return d;
}

function road(places) {
  const d = roadPath(places);
  return line(d, INK, 16, ' stroke-opacity=".4"') + line(d, "#b8a274", 8, ' stroke-opacity=".3"') +
    line(d, PAPER, 3, ' stroke-opacity=".55" stroke-dasharray="2 11"');
}

// ---- The bands, each with the lie of its land. `p` paints, from the back to the front.

const SCENERY = [
  // The heavens and the rift of chaos.
  (p, [top, bottom]) => {
    p.stars(160, top, bottom - 40);
    p.glow(341, 200, 360, 200, "#f0d890", 0.22);
    p.moon(580, 110, 30, "#e8e0f8");
    for (const [x, y, scale] of [[90, 300, 0.8], [600, 440, 0.9], [560, 230, 0.55]]) {
      p.island(x, y, scale, "#201d40", "#5a5688");
      p.pagoda(x, y - 6, scale * 0.7, 2, "#1a1834");
    }
    for (const i of range(8)) p.cloud((i * 211) % WIDTH, 330 + i * 26, (i % 2 ? -1 : 1) * p.between(0.9, 1.5), "#e6d8f0", 0.2);
    p.cranes(250, 160, 3, 0.6, PAPER);
    p.rings(310, 430, 130, 3, "#c8a8ff");
    p.hills(bottom - 10, 6, 90, "#1c1a36", "#2e2a52");
  },
  // The demons' mountains, the ice of the nine depths, the realm of illusion and the sea at its eye.
  (p, [top, bottom]) => {
    p.ridge(top + 120, [[60, 150, 60], [240, 120, 50], [470, 170, 60], [640, 120, 50]], "#221c30", "#3a3050");
    p.mist(top + 130, "#b8a8d8", 0.14);
    p.ridge(top + 220, [[560, 110, 60], [660, 140, 50]], "#9ab8cc", "#2c4c68");
    p.mist(top + 230, "#d8ecf8", 0.18);
    p.cloud(120, top + 250, 1.4, "#d8d0ff", 0.22);
    p.glow(200, top + 280, 240, 60, "#b8a8f0", 0.18);
    p.wash(bottom - 150, bottom + 60, [[0, "#3a7aa0", 0], [0.3, "#2c6a90", 0.5], [1, "#15384e", 0.9]]);
    p.ripples(420, bottom - 110, 200, 14, "#cfe8f4");
    p.ripples(120, bottom - 60, 120, 8, "#cfe8f4");
  },
  // The red storm, the wasteland of fallen stars, the altar of swords and the false court.
  (p, [top, bottom]) => {
    for (const i of range(6)) p.cloud((i * 137) % WIDTH, top + 40 + (i % 3) * 24, (i % 2 ? -1 : 1) * p.between(1.2, 1.8), "#5a2a3a", 0.4);
    p.glow(300, top + 70, 220, 60, "#ff4a3a", 0.16);
    p.stars(50, top + 100, top + 240, "#ffe0b0");
    p.hills(top + 200, 5, 70, "#241c2c", "#3a3048");
    p.glow(500, top + 150, 160, 50, "#ffe0a0", 0.12);
    p.ridge(top + 300, [[80, 110, 60], [320, 70, 80], [620, 90, 60]], "#2a2438", "#463a5c");
    p.mist(top + 300, "#c8b8d8", 0.14);
    p.glow(150, bottom - 40, 260, 90, "#f0d890", 0.2);
    for (const i of range(5)) p.cloud(40 + i * 150, bottom - 10 - (i % 2) * 30, (i % 2 ? -1 : 1) * 1.4, "#f0e6f8", 0.3);
  },
  // The fire realm, the river of the nether, the chasm and the prison of steles.
  (p, [top, bottom]) => {
    p.glow(320, top + 60, 340, 90, "#ff6a30", 0.28);
    p.ridge(top + 110, [[80, 120, 30], [200, 90, 26], [470, 130, 28], [620, 100, 30]], "#2a1210", "#5a2418");
    p.stars(30, top, top + 120, "#ffb070");
    p.mist(top + 140, "#ff8a5a", 0.1);
    p.river([620, top + 150], [80, top + 260], 70, "#5a8aa8");
    p.mist(top + 200, "#8ab8d8", 0.12);
    p.hills(top + 320, 5, 60, "#161e1c", "#26302c");
    p.glow(340, top + 300, 140, 30, "#6adf8a", 0.12);
    p.ridge(bottom - 20, [[120, 70, 80], [560, 60, 90]], "#202228", "#34363e");
  },
  // The coffin caves, the endless tunnels, the sunken city in its dunes and the palace of the dead.
  (p, [top, bottom]) => {
    p.ridge(top + 110, [[100, 80, 60], [420, 100, 70], [640, 70, 60]], "#2a1614", "#4a2620");
    p.glow(400, top + 90, 200, 50, "#c83a3a", 0.14);
    p.ridge(top + 200, [[200, 60, 90], [560, 80, 80]], "#2e2418", "#4a3a28");
    p.hills(top + 290, 4, 40, "#6a5030", "#8a6a40");
    p.mist(top + 290, "#e0c08a", 0.16);
    p.hills(top + 330, 5, 30, "#5a4428", "#7a5c36");
    p.glow(140, bottom - 30, 200, 60, "#9a5ae0", 0.16);
    p.ridge(bottom - 10, [[60, 60, 60], [300, 40, 90], [620, 60, 70]], "#1e1a24", "#322c3c");
  },
  // The sealed mountain, the barrow of beasts, the cave of sorrows and the old road of the crows.
  (p, [top, bottom]) => {
    p.ridge(top + 110, [[120, 100, 70], [340, 150, 60], [560, 90, 70]], "#1e2a34", "#364a58");
    p.mist(top + 120, "#a8c0d0", 0.14);
    p.ridge(top + 200, [[40, 60, 60], [620, 80, 70]], "#1e2820", "#34402e");
    p.glow(540, top + 170, 150, 40, "#8adf5a", 0.1);
    p.hills(top + 300, 5, 60, "#1c2428", "#30383c");
    p.mist(top + 300, "#a8b8b8", 0.12);
    p.hills(bottom - 10, 6, 50, "#1a2424", "#2c3a3a");
    p.cranes(560, top + 260, 3, 0.5, "#1a2222");
  },
  // The wolves' den, the red valley, the fork of the yellow spring and the bamboo in the mist.
  (p, [top, bottom]) => {
    p.ridge(top + 110, [[160, 90, 50], [420, 70, 60], [620, 100, 50]], "#2a1616", "#4a2a26");
    p.glow(480, top + 170, 200, 50, "#ff6a30", 0.18);
    p.ridge(top + 200, [[60, 60, 60], [640, 110, 40]], "#3a1a12", "#5a2a1a");
    p.river([300, top + 230], [560, top + 320], 60, "#c8aa4a");
    p.mist(top + 270, "#e0d08a", 0.12);
    const grove = p.hills(bottom - 10, 6, 60, "#173428", "#2a5a44");
    p.pines(grove, [30, 250, 420, 470, 620, 660], 0.4, "#133024");
    p.mist(bottom - 30, "#cfe8dc", 0.2);
  },
  // The ruins, the evening slope and the village among its fields, by the river.
  (p, [top, bottom]) => {
    p.ridge(top + 100, [[80, 60, 70], [560, 50, 80]], "#1e2c28", "#344a40");
    p.mist(top + 100, "#a8c0b0", 0.14);
    p.glow(560, top + 140, 260, 80, "#ff9a5a", 0.2);
    const slope = p.ridge(top + 240, [[600, 90, 140], [120, 40, 120]], "#3a2c20", "#5a4230");
    p.pines(slope, [40, 190, 650], 0.45, "#2a2018");
    p.wash(bottom - 160, bottom, [[0, "#3a7a4a", 0], [0.3, "#3a7a4a", 0.35], [1, "#1b3727", 0.6]]);
    p.river([660, top + 300], [120, bottom + 40], 60, "#6fb0b4");
    const fields = p.ridge(bottom - 20, [[60, 50, 90], [640, 40, 90]], "#14281c", "#1f3e2a");
    p.pines(fields, [30, 80, 620, 664], 0.7, "#0f2016");
  },
];

/** The picture of each band: its land, the road through it, and the landmarks that reach into it. */
export function worldMap(root) {
  const { places, bands, reach, fade } = worldMapLayout(root);
  const road_points = [...places.keys()].sort((a, b) => a - b).map((index) => places.get(index));
  const height = bands[bands.length - 1];
  if (SCENERY.length !== bands.length - 1) throw new Error("world_map: a band of the template has no scenery");
  return range(bands.length - 1).map((band) => {
    const [top, bottom] = [bands[band], bands[band + 1]];
    const [from, to] = [Math.max(0, top - reach), Math.min(height, bottom + fade)];
    const p = new Painter(WIDTH, height, 71 + band);
    p.wash(top, to, landStops(top, to, band ? fade : 0));
    SCENERY[band](p, [top, bottom]);
    glows = 0;
    const marks = [...places].filter(([, [, y]]) => y - 34 - LANDMARK_HEIGHT < to && y > from).map(([index, place]) => {
      const draw = LANDMARKS[index];
      if (!draw) throw new Error(`world_map: the place ${index} has no landmark`);
      const [x, y] = landmarkFoot(place);
      return placed(x, y, LANDMARK_SCALE, halo(0, 0, 60, 9, INK, 0.5) + draw());
    });
    const painted = p.finish().replace(`viewBox="0 0 ${WIDTH} ${height}"`, `viewBox="0 ${from} ${WIDTH} ${to - from}"`);
    const ids = (part) => part.replaceAll('id="w', `id="b${band}w`).replaceAll("url(#w", `url(#b${band}w`);
    return [`backdrop/world_map/${band}`, painted.replace("\n</svg>", `\n${road(road_points)}\n${ids(marks.join("\n"))}\n</svg>`)];
  });
}
