// The sprites of assets/art/sprites.tsv: pictures of the icon set, each in a palette, or our own drawings.
import fs from "node:fs";

import { readTable } from "../table_file.mjs";
import { ownRing } from "./halos.mjs";
import { qualityColors } from "./theme.mjs";
import { around, letter, mix, placed, radial, svg, vertical } from "./svg.mjs";

const SIZE = 512;
const CENTRE = SIZE / 2;

/** The transform for the `pose` column: "flip" mirrors, and a number turns clockwise by as many degrees. */
function transform(pose) {
  const step = (word) => {
    if (word === "flip") return "scale(-1 1)";
    if (Number.isNaN(Number(word))) throw new Error(`sprites.tsv: unknown pose ${word}`);
    return `rotate(${word})`;
  };
  const steps = pose.split(" ").filter(Boolean).map(step).reverse();
  return `translate(${CENTRE} ${CENTRE}) ${steps.join(" ")} translate(${-CENTRE} ${-CENTRE})`;
}

/** A character stamped at the top left, where no cell writes its count. */
const stamp = (character, { top, bottom }) =>
  `<rect x="6" y="6" width="200" height="200" rx="40" fill="${mix(bottom, "#0b1417", 0.72)}" stroke="${top}" ` +
  `stroke-width="10"/>${letter(character, 106, 106, 164, `fill="${mix(top, "#ffffff", 0.5)}"`)}`;

const WELL = "#0d171b";
const INK = "#060c10";

/** The settings of our own drawings that a picture can be set in. */
const LOOKS = {
  plain: (body) => body,
  badge: (body, { top, bottom }) =>
    radial("well", [[0, mix(WELL, bottom, 0.32)], [0.8, mix(WELL, bottom, 0.12)], [1, WELL]]) +
    `<circle cx="${CENTRE}" cy="${CENTRE}" r="244" fill="url(#well)" stroke="${mix(top, bottom, 0.4)}" stroke-width="12"/>` +
    `<circle cx="${CENTRE}" cy="${CENTRE}" r="222" fill="none" stroke="${bottom}" stroke-opacity=".35" stroke-width="4"/>` +
    placed(CENTRE * 0.34, CENTRE * 0.34, 0.66, body),
  figure: (body, { top, bottom }) =>
    radial("aura", [[0, top, 0.38], [0.55, bottom, 0.16], [1, bottom, 0]]) +
    radial("shadow", [[0, INK, 0.75], [1, INK, 0]]) +
    `<ellipse cx="${CENTRE}" cy="226" rx="236" ry="226" fill="url(#aura)"/>` +
    `<ellipse cx="${CENTRE}" cy="470" rx="210" ry="34" fill="url(#shadow)"/>` +
    `<path d="M70 468Q150 440 230 462T420 456Q460 462 470 474" fill="none" stroke="${top}" stroke-opacity=".3" stroke-width="6" stroke-linecap="round"/>` +
    placed(CENTRE * 0.14, 6, 0.86, body),
  effect: (body, { top, bottom }) =>
    radial("burst", [[0, "#ffffff", 0.75], [0.3, top, 0.5], [0.7, bottom, 0.18], [1, bottom, 0]]) +
    `<circle cx="${CENTRE}" cy="${CENTRE}" r="256" fill="url(#burst)"/>` +
    placed(CENTRE, CENTRE, 1, around(12, `<path d="M-7-70L0-250 7-70Z" fill="${top}" fill-opacity=".35"/>`)) +
    placed(CENTRE * 0.3, CENTRE * 0.3, 0.7, body),
};

/** How much of its well a monster's picture fills. */
const SCALE_MONSTER = 0.74;

/**
 * A monster: its picture lit from the top left, on a dark well that keeps it clear of the battlefield. The
 * picture is drawn three times: a rim of light a little up and to the left, a shade a little down and to the
 * right, and the body over both in the palette, from light at the head to shade at the feet.
 */
function monster(picture, { top, bottom }, pose) {
  const shape = picture.body.replaceAll('fill="currentColor"', "");
  const turned = transform(pose);
  const copy = (dx, dy, paint) => `<use xlink:href="#shape" transform="translate(${dx} ${dy}) ${turned}" ${paint}/>`;
  return svg(SIZE, SIZE,
    `<defs><g id="shape">${shape}</g></defs>`,
    radial("well", [[0, mix(WELL, bottom, 0.22), 0.92], [0.7, mix(WELL, bottom, 0.1), 0.85], [0.9, WELL, 0.55], [1, WELL, 0]]),
    radial("aura", [[0, top, 0.34], [0.6, bottom, 0.12], [1, bottom, 0]]),
    radial("shadow", [[0, INK, 0.8], [1, INK, 0]]),
    vertical("body", 60, SIZE - 60,
      [[0, mix(top, "#ffffff", 0.35)], [0.35, top], [0.8, bottom], [1, mix(bottom, INK, 0.35)]]),
    `<circle cx="${CENTRE}" cy="${CENTRE}" r="250" fill="url(#well)"/>`,
    `<circle cx="${CENTRE}" cy="${CENTRE - 20}" r="190" fill="url(#aura)"/>`,
    `<ellipse cx="${CENTRE}" cy="420" rx="150" ry="24" fill="url(#shadow)"/>`,
    placed(CENTRE * (1 - SCALE_MONSTER), CENTRE * (1 - SCALE_MONSTER) - 14, SCALE_MONSTER,
      copy(12, 14, `fill="${mix(bottom, INK, 0.62)}"`) +
      copy(-6, -7, `fill="${mix(top, "#ffffff", 0.6)}"`) +
      copy(0, 0, 'fill="url(#body)"')));
}

function drawing(picture, palette, { pose, seal, look }) {
  if (look === "monster") return monster(picture, palette, pose);
  const ink = vertical("ink", 20, SIZE - 20, [[0, palette.top], [1, palette.bottom]]);
  const setting = LOOKS[look || "plain"];
  if (!setting) throw new Error(`unknown look ${look}`);
  const body = setting(`<g transform="${transform(pose)}">${picture.body.replaceAll("currentColor", "url(#ink)")}</g>`, palette);
  if (!seal) return svg(SIZE, SIZE, ink, body);
  return svg(SIZE, SIZE, ink, `<g transform="translate(62 62) scale(.88)">${body}</g>`, stamp(seal, palette));
}

/** The palettes of the table, and one for each quality: quality1 (普通) to quality7 (绝世). */
function palettes(root) {
  const named = new Map(readTable(`${root}/assets/art/palettes.tsv`).rows.map((row) => [row.palette, row]));
  qualityColors(root).forEach((color, quality) => {
    if (quality) named.set(`quality${quality}`, { top: mix(color, "#ffffff", 0.55), bottom: color });
  });
  return named;
}

/**
 * The sprites of the table. A picture is a name of the icon set, or the path of one of our `drawings` or of a
 * sprite on an earlier row.
 */
export function* icons(root, drawings) {
  const pictures = JSON.parse(fs.readFileSync(`${root}/node_modules/@iconify-json/game-icons/icons.json`)).icons;
  const known = palettes(root);
  const made = new Map(drawings);
  // A monster, strong in no element, stands on a ring of its own colours; a sprite that reuses it, on the same.
  const rings = new Map();
  for (const row of readTable(`${root}/assets/art/sprites.tsv`).rows) {
    const { sprite, picture, palette } = row;
    let drawn = made.get(picture);
    let ring = rings.get(picture);
    if (!drawn && pictures[picture] && known.has(palette)) {
      drawn = drawing(pictures[picture], known.get(palette), row);
      if (row.look === "monster") ring = ownRing(known.get(palette));
    }
    if (!drawn) throw new Error(`sprites.tsv: ${sprite} asks for an unknown picture or palette: ${picture} ${palette}`);
    for (const path of sprite.split(" ").filter(Boolean)) {
      made.set(path, drawn);
      yield [path, drawn];
      if (!ring) continue;
      rings.set(path, ring);
      yield [`monster_ring/${path.slice(path.lastIndexOf("/") + 1)}`, ring];
    }
  }
}
