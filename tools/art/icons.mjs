// The sprites of assets/art/sprites.tsv: pictures of the icon set, each in a palette.
import fs from "node:fs";

import { readTable } from "../table_file.mjs";
import { letter, mix, svg, vertical } from "./svg.mjs";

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

function drawing(picture, palette, { pose, seal }) {
  const ink = vertical("ink", 20, SIZE - 20, [[0, palette.top], [1, palette.bottom]]);
  const body = `<g transform="${transform(pose)}">${picture.body.replaceAll("currentColor", "url(#ink)")}</g>`;
  if (!seal) return svg(SIZE, SIZE, ink, body);
  return svg(SIZE, SIZE, ink, `<g transform="translate(62 62) scale(.88)">${body}</g>`, stamp(seal, palette));
}

export function* icons(root) {
  const pictures = JSON.parse(fs.readFileSync(`${root}/node_modules/@iconify-json/game-icons/icons.json`)).icons;
  const palettes = new Map(readTable(`${root}/assets/art/palettes.tsv`).rows.map((row) => [row.palette, row]));
  for (const row of readTable(`${root}/assets/art/sprites.tsv`).rows) {
    const { sprite, picture, palette } = row;
    if (!pictures[picture] || !palettes.has(palette))
      throw new Error(`sprites.tsv: ${sprite} asks for an unknown picture or palette: ${picture} ${palette}`);
    for (const path of sprite.split(" ")) yield [path, drawing(pictures[picture], palettes.get(palette), row)];
  }
}
