// Makes every sprite as an SVG file at its resource path. A file that would not change is left alone, and a file
// of a sprite that is no longer made is removed. Usage: make_sprites.mjs OUTPUT_FOLDER
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { backdrops } from "./backdrops.mjs";
import { characters } from "./characters.mjs";
import { effects } from "./effects.mjs";
import { figures } from "./figures.mjs";
import { frames } from "./frames.mjs";
import { halos } from "./halos.mjs";
import { icons } from "./icons.mjs";
import { worldMap } from "./world_map.mjs";

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), "../..");
const output = process.argv[2];
const drawings = [...frames(root), ...halos(root), ...characters(), ...backdrops(), ...figures(), ...effects(), ...worldMap(root)];
const sprites = [...drawings, ...icons(root, new Map(drawings))];

const files = new Map();
for (const [sprite, drawing] of sprites) {
  const file = path.join(output, `${sprite}.svg`);
  if (sprite.split("/").includes("..") || path.isAbsolute(sprite)) throw new Error(`sprites.tsv: ${sprite} leaves the sprites`);
  if (files.has(file)) console.warn(`sprites.tsv: ${sprite} is named twice`);
  files.set(file, drawing);
}
const madeBefore = (folder) =>
  fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? madeBefore(file) : [file];
  });
if (fs.existsSync(output)) for (const file of madeBefore(output)) if (!files.has(file)) fs.rmSync(file);
for (const [file, drawing] of files) {
  if (fs.existsSync(file) && fs.readFileSync(file, "utf8") === drawing) continue;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, drawing);
}
