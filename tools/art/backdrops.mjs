// The landscapes behind the screens. They stay dark enough for text, and end in the colour of the ground.
import { Painter } from "./painter.mjs";
import { range } from "./svg.mjs";

const GROUND = "#0e181c";
const MIST = "#8fb8b8";
const PAPER = "#ece4d0";
const NEAR_INK = "#0b161a";

const meltIntoGround = (p, top) => p.wash(top, p.height, [[0, GROUND, 0], [1, GROUND]]);

function mountains() {
  const p = new Painter(720, 640, 11);
  p.wash(0, 640, [[0, GROUND], [0.5, "#2a4d54"], [1, "#1c353b"]]);
  p.stars(60, 0, 230);
  p.moon(590, 215, 42);
  p.cloud(545, 250, 0.9, MIST, 0.3);
  p.cloud(150, 175, -0.7, MIST, 0.14);
  p.ridge(350, [[40, 110, 50], [170, 130, 48], [290, 70, 60], [440, 90, 55], [660, 85, 60]], "#2c5058", "#33595f");
  p.mist(350, MIST, 0.16);
  const middle = p.ridge(440, [[90, 165, 58], [205, 85, 50], [520, 80, 60], [640, 135, 54]], "#1a343c", "#2c4f55");
  p.pagoda(640, middle(640) + 3, 0.55, 4, "#162d34");
  p.pines(middle, [72, 100, 205, 612], 0.32, "#162d34");
  p.mist(445, MIST, 0.18);
  p.ridge(515, [[0, 110, 70], [250, 40, 90], [450, 48, 80], [730, 120, 75]], "#12262c", "#213e44");
  p.mist(520, MIST, 0.1);
  const near = p.ridge(580, [[20, 62, 110], [360, 26, 190], [700, 56, 100]], NEAR_INK, "#101e23");
  p.pines(near, [22, 690], 1.05, NEAR_INK);
  meltIntoGround(p, 560);
  return p.finish();
}

function title() {
  const p = new Painter(720, 1280, 5);
  p.wash(0, 1280, [[0, "#0a1218"], [0.25, "#152b35"], [0.52, "#35606a"], [1, "#14272d"]]);
  p.stars(130, 0, 520);
  p.moon(560, 170, 66);
  p.cloud(610, 225, 1.3, MIST, 0.34);
  p.cloud(100, 130, -1, MIST, 0.14);
  p.cranes(290, 480, 3, 0.8, PAPER);
  p.island(590, 500, 0.7, "#1c3740", "#386068");
  p.pagoda(590, 492, 0.55, 2, "#152b33");
  p.cloud(560, 560, -0.9, MIST, 0.25);
  p.ridge(720, [[60, 150, 50], [210, 120, 44], [350, 175, 52], [490, 100, 50], [680, 130, 55]], "#2f5760", "#3d6970");
  p.mist(715, MIST, 0.24);
  const middle = p.ridge(860, [[120, 265, 66], [245, 120, 52], [520, 130, 56], [650, 205, 60]], "#19333c", "#33595f");
  p.waterfall(140, 690, 860, "#cfe6e4");
  p.pagoda(118, middle(118) + 4, 0.8, 5, "#13282f");
  p.pines(middle, [84, 156, 245, 520, 636, 668], 0.42, "#152b32");
  p.mist(865, MIST, 0.24);
  p.cloud(400, 830, 1.4, MIST, 0.2);
  p.ridge(1000, [[-10, 170, 80], [300, 50, 90], [470, 70, 70], [730, 190, 85]], "#11242b", "#244349");
  p.mist(1005, MIST, 0.13);
  const near = p.ridge(1160, [[30, 130, 130], [700, 90, 140]], NEAR_INK, "#112126");
  p.pines(near, [40, 690], 1.9, NEAR_INK);
  meltIntoGround(p, 1120);
  return p.finish();
}

function smallWorld() {
  const p = new Painter(720, 640, 23);
  const dew = "#b5e0c8";
  p.wash(0, 640, [[0, GROUND], [0.5, "#2c5a52"], [1, "#16302e"]]);
  p.stars(40, 0, 220, "#d8f5c0");
  p.moon(370, 200, 46, "#f0dfa8");
  p.cloud(420, 236, 1, dew, 0.3);
  for (const [x, y, scale] of [[150, 170, 0.75], [590, 140, 0.55]]) {
    p.island(x, y, scale, "#1a3836", "#3f7562");
    p.pines(() => y - 4, [x - 20 * scale, x + 24 * scale], scale * 0.7, "#2c5a4c");
  }
  p.cranes(545, 255, 3, 0.55, PAPER);
  p.hills(370, 6, 95, "#2b5850", "#37685c");
  p.mist(370, dew, 0.18);
  const cliffs = p.ridge(450, [[50, 185, 70], [170, 80, 55], [570, 85, 55], [685, 190, 66]], "#173530", "#2c574d");
  p.waterfall(655, 305, 455, "#d8f2e6");
  p.pines(cliffs, [30, 70, 170, 570, 690], 0.42, "#14302b");
  p.wash(445, 640, [[0, "#4c8a7c", 0], [0.12, "#4c8a7c", 0.55], [1, "#16302e"]]);
  p.ripples(370, 470, 50, 15, "#f0dfa8");
  p.mist(455, dew, 0.2);
  const shore = p.ridge(590, [[90, 78, 140], [690, 60, 110]], "#0d1f1d", "#10231f");
  p.pagoda(140, shore(140), 1.5, 1, "#0b1a19");
  p.pines(shore, [40, 660, 700], 1.25, "#0b1a19");
  p.stars(26, 420, 590, "#e8f59a");
  meltIntoGround(p, 570);
  return p.finish();
}

/** Yellow earth at dusk: dunes and mesas under a low sun. */
function earth() {
  const p = new Painter(720, 640, 31);
  const dust = "#e0c08a";
  p.wash(0, 640, [[0, GROUND], [0.45, "#5a4429"], [0.75, "#7a5a32"], [1, "#3a2c1c"]]);
  p.stars(30, 0, 160);
  p.moon(180, 300, 54, "#f4c67a");
  p.cloud(250, 265, 1.2, dust, 0.2);
  p.ridge(380, [[480, 120, 34], [560, 118, 30], [640, 70, 40]], "#4a3522", "#6b4e2e");
  p.mist(380, dust, 0.14);
  p.hills(455, 4, 60, "#3a2a1a", "#5d4428");
  p.pagoda(520, 418, 0.6, 3, "#2e2114");
  p.mist(460, dust, 0.16);
  p.hills(530, 3, 50, "#22190f", "#3e2d1b");
  const near = p.ridge(590, [[120, 50, 160], [600, 40, 140]], NEAR_INK, "#16110b");
  p.pines(near, [60, 660], 0.7, NEAR_INK);
  meltIntoGround(p, 560);
  return p.finish();
}

/** Burning crags: sharp black peaks against a red sky, embers rising from a glow below. */
function fire() {
  const p = new Painter(720, 640, 37);
  p.wash(0, 640, [[0, "#120c10"], [0.4, "#3d1a18"], [0.75, "#6a2a1c"], [1, "#2a1210"]]);
  p.stars(60, 0, 520, "#ffb070");
  p.moon(560, 160, 40, "#ff9a6a");
  p.cloud(200, 140, 1.3, "#b06050", 0.2);
  p.ridge(360, [[90, 150, 26], [200, 110, 22], [330, 175, 24], [470, 120, 20], [640, 160, 28]], "#2a1414", "#5a2a20");
  p.glow(360, 420, 420, 70, "#ff7040", 0.35);
  p.mist(400, "#ff8a5a", 0.12);
  const middle = p.ridge(470, [[40, 120, 30], [250, 70, 26], [520, 100, 24], [700, 130, 30]], "#1a0c0c", "#3d1a16");
  p.pagoda(250, middle(250) + 4, 0.55, 3, "#120808");
  p.glow(360, 560, 460, 60, "#ff5a2a", 0.3);
  p.ridge(580, [[100, 60, 90], [620, 70, 110]], NEAR_INK, "#140a0a");
  p.stars(30, 380, 600, "#ffd08a");
  meltIntoGround(p, 560);
  return p.finish();
}

/** Snow peaks over a still lake under the moon. */
function water() {
  const p = new Painter(720, 640, 41);
  const frost = "#c8e0f0";
  p.wash(0, 640, [[0, GROUND], [0.4, "#22405a"], [0.7, "#2c5470"], [1, "#16303e"]]);
  p.stars(90, 0, 260);
  p.moon(150, 170, 46, "#e8f2f8");
  p.cloud(180, 205, 1, frost, 0.25);
  p.ridge(360, [[250, 190, 70], [420, 150, 60], [600, 120, 70]], "#dce8f0", "#3c6480");
  p.mist(360, frost, 0.18);
  p.ridge(420, [[60, 100, 60], [690, 90, 70]], "#1c3448", "#2e5068");
  p.wash(420, 640, [[0, "#5a8aa8", 0], [0.1, "#5a8aa8", 0.5], [1, "#102430"]]);
  p.ripples(150, 440, 60, 14, "#e8f2f8");
  p.ripples(400, 470, 120, 10, frost);
  p.mist(440, frost, 0.16);
  const shore = p.ridge(590, [[40, 70, 120], [680, 60, 120]], NEAR_INK, "#0e1e26");
  p.pagoda(620, shore(620), 1.2, 1, NEAR_INK);
  p.pines(shore, [30, 90, 700], 1, NEAR_INK);
  meltIntoGround(p, 570);
  return p.finish();
}

/** Green hills thick with pines, a waterfall and cranes. */
function wood() {
  const p = new Painter(720, 640, 47);
  const leaf = "#b8e0b0";
  p.wash(0, 640, [[0, GROUND], [0.45, "#24483a"], [1, "#142a22"]]);
  p.stars(40, 0, 200, "#e0f5c8");
  p.moon(520, 150, 38, "#f0e8b8");
  p.cranes(300, 180, 4, 0.6, PAPER);
  p.ridge(350, [[100, 140, 60], [300, 100, 55], [520, 150, 60], [690, 110, 50]], "#21433a", "#34604e");
  p.mist(350, leaf, 0.14);
  const middle = p.ridge(440, [[80, 150, 70], [330, 70, 60], [600, 120, 70]], "#18342c", "#2a5244");
  p.waterfall(92, 300, 440, "#d8f0e4");
  p.pines(middle, [30, 150, 200, 250, 300, 380, 450, 520, 560, 640, 690], 0.45, "#11281f");
  p.mist(445, leaf, 0.16);
  const near = p.ridge(585, [[30, 90, 120], [690, 80, 130]], NEAR_INK, "#0e1e18");
  p.pines(near, [20, 80, 640, 700], 1.2, NEAR_INK);
  meltIntoGround(p, 560);
  return p.finish();
}

/** The heavens: golden pavilions on floating islands above a sea of cloud. */
function metal() {
  const p = new Painter(720, 640, 53);
  const gold = "#f0d890";
  p.wash(0, 640, [[0, "#12122a"], [0.45, "#3a3262"], [0.75, "#6a5a7a"], [1, "#2a2440"]]);
  p.stars(110, 0, 300);
  p.glow(360, 220, 300, 160, gold, 0.3);
  p.island(360, 240, 1.6, "#2a2650", "#8a7aa8");
  for (const [x, storeys] of [[300, 2], [420, 2], [360, 4]]) p.pagoda(x, 232, 0.9, storeys, "#221e44");
  for (const [x, y, scale] of [[110, 320, 0.8], [610, 290, 0.9]]) {
    p.island(x, y, scale, "#2a2650", "#7a6a98");
    p.pagoda(x, y - 6, scale * 0.7, 2, "#221e44");
  }
  p.cranes(600, 170, 3, 0.6, PAPER);
  for (const i of range(8)) p.cloud((i * 97) % 720, 420 + (i % 3) * 30, (i % 2 ? -1 : 1) * p.between(1.2, 1.8), "#e6d8f0", 0.3);
  p.mist(470, "#e6d8f0", 0.2);
  p.mist(540, "#e6d8f0", 0.16);
  meltIntoGround(p, 560);
  return p.finish();
}

/** The trial tower: a tall pagoda on a crag, lit windows rising into the night. */
function tower() {
  const p = new Painter(720, 640, 59);
  p.wash(0, 640, [[0, GROUND], [0.5, "#263a4e"], [1, "#16242e"]]);
  p.stars(80, 0, 300);
  p.moon(580, 120, 36);
  p.glow(360, 260, 160, 240, "#f0c870", 0.16);
  const crag = p.ridge(520, [[360, 120, 90]], "#16242e", "#2a4054");
  p.pagoda(360, crag(360) + 6, 1.5, 9, "#101a22");
  p.mist(470, MIST, 0.14);
  p.ridge(590, [[60, 70, 120], [680, 60, 120]], NEAR_INK, "#0e1a20");
  meltIntoGround(p, 560);
  return p.finish();
}

/** The endless abyss: rocks drifting over a violet deep. */
function abyss() {
  const p = new Painter(720, 640, 61);
  p.wash(0, 640, [[0, "#0a0a16"], [0.5, "#241a3c"], [0.8, "#120c22"], [1, GROUND]]);
  p.stars(120, 0, 640, "#c8b0f0");
  p.glow(360, 380, 260, 140, "#8a5ae0", 0.35);
  p.glow(360, 380, 90, 50, "#f0e0ff", 0.4);
  p.rings(360, 380, 230, 5, "#c8a8ff");
  for (const [x, y, scale] of [[120, 200, 0.7], [600, 260, 0.9], [300, 520, 0.5], [520, 470, 0.4]])
    p.island(x, y, scale, "#1a1430", "#4a3a70");
  p.cloud(200, 330, 1.3, "#a890d0", 0.16);
  p.cloud(560, 420, -1.1, "#a890d0", 0.14);
  meltIntoGround(p, 580);
  return p.finish();
}

export const backdrops = () => [
  ["backdrop/mountains", mountains()],
  ["backdrop/title", title()],
  ["backdrop/small_world", smallWorld()],
  // One for each element of the maps, and the two challenges.
  ["backdrop/土", earth()],
  ["backdrop/火", fire()],
  ["backdrop/水", water()],
  ["backdrop/木", wood()],
  ["backdrop/金", metal()],
  ["backdrop/tower", tower()],
  ["backdrop/abyss", abyss()],
];
