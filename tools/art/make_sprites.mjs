// Makes one SVG for each line of assets/art/sprites.tsv: a picture of the icon set in a palette.
// Usage: make_sprites.mjs OUTPUT_FOLDER
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { readTable } from "../table_file.mjs";

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), "../..");
const output = process.argv[2];
const { icons } = JSON.parse(fs.readFileSync(`${root}/node_modules/@iconify-json/game-icons/icons.json`, "utf8"));
const palettes = new Map(readTable(`${root}/assets/art/palettes.tsv`).rows.map((row) => [row.palette, row]));

function drawing(picture, { top, bottom }) {
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">
<linearGradient id="ink" gradientUnits="userSpaceOnUse" x1="0" y1="20" x2="0" y2="492">
<stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>
${picture.body.replaceAll("currentColor", "url(#ink)")}</svg>\n`;
}

fs.rmSync(output, { recursive: true, force: true });
for (const { sprite, picture, palette } of readTable(`${root}/assets/art/sprites.tsv`).rows) {
  if (!icons[picture] || !palettes.has(palette)) {
    console.error(`sprites.tsv: ${sprite} asks for an unknown picture or palette: ${picture} ${palette}`);
    process.exitCode = 1;
    continue;
  }
  const file = `${output}/${sprite}.svg`;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, drawing(icons[picture], palettes.get(palette)));
}
