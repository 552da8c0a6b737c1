// Makes every sound effect and track as a WAV file at its resource path: effects "AudioClip/NAME", tracks
// "AudioClip/BGM/NAME". A sound whose recipe and synthesiser are unchanged since it was made is kept.
// Usage: make_sounds.mjs OUTPUT_FOLDER
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { EFFECT_RATE, effect, effects } from "./effects.mjs";
import { TRACK_RATE, track, tracks } from "./tracks.mjs";
import { wav } from "./wav.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, "../..");
const output = process.argv[2];
const stampFile = `${output}/made.json`;

const code = ["synth.mjs", "effects.mjs", "tracks.mjs", "wav.mjs", "../art/noise.mjs", "../table_file.mjs"].map((file) =>
  fs.readFileSync(`${here}/${file}`, "utf8"));
const fingerprint = (recipe) => crypto.createHash("sha256").update(JSON.stringify([recipe, code])).digest("hex");

const sounds = [
  ...effects(root).map((row) => [`AudioClip/${row.effect}`, row, () => wav(effect(row), EFFECT_RATE)]),
  ...tracks(root).map((row) => [`AudioClip/BGM/${row.track}`, row, () => wav(track(row), TRACK_RATE)]),
];

let previous = {};
try {
  previous = JSON.parse(fs.readFileSync(stampFile, "utf8"));
} catch {
  // Nothing was made yet.
}
const made = {};
for (const [sound, recipe, make] of sounds) {
  if (made[sound]) throw new Error(`${sound} is named twice`);
  const file = `${output}/${sound}.wav`;
  made[sound] = fingerprint(recipe);
  if (previous[sound] === made[sound] && fs.existsSync(file)) continue;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, make());
}
for (const sound of Object.keys(previous)) if (!made[sound]) fs.rmSync(`${output}/${sound}.wav`, { force: true });
fs.writeFileSync(stampFile, JSON.stringify(made, null, 1));
