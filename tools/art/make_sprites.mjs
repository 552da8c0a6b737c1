// Makes every sprite as an SVG file at its resource path.
// Usage: make_sprites.mjs OUTPUT_FOLDER
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { backdrops } from "./backdrops.mjs";
import { characters } from "./characters.mjs";
import { frames } from "./frames.mjs";
import { halos } from "./halos.mjs";
import { icons } from "./icons.mjs";

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), "../..");
const output = process.argv[2];
const sprites = [...icons(root), ...frames(root), ...halos(), ...characters(), ...backdrops()];

fs.rmSync(output, { recursive: true, force: true });
for (const [sprite, drawing] of sprites) {
  const file = `${output}/${sprite}.svg`;
  if (fs.existsSync(file)) console.warn(`sprites.tsv: ${sprite} is named twice`);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, drawing);
}
