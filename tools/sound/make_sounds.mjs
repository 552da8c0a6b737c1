// Makes every sound effect and track as a WAV file at its resource path: effects "AudioClip/NAME", tracks
// "AudioClip/BGM/NAME". A sound whose recipe and synthesiser are unchanged since it was made is kept; the others
// are made side by side, by as many workers as there are cores.
// Usage: make_sounds.mjs OUTPUT_FOLDER
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { isMainThread, parentPort, Worker } from "node:worker_threads";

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

const makers = {
  effect: (row) => wav(effect(row), EFFECT_RATE),
  track: (row) => wav(track(row), TRACK_RATE),
};

if (!isMainThread) {
  // A worker: makes the sounds it is handed, one after another.
  parentPort.on("message", ({ kind, row, file }) => {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, makers[kind](row));
    parentPort.postMessage(file);
  });
} else {
  const sounds = [
    ...effects(root).map((row) => [`AudioClip/${row.effect}`, "effect", row]),
    ...tracks(root).map((row) => [`AudioClip/BGM/${row.track}`, "track", row]),
  ];
  let previous = {};
  try {
    previous = JSON.parse(fs.readFileSync(stampFile, "utf8"));
  } catch {
    // Nothing was made yet.
  }
  const made = {};
  const work = [];
  for (const [sound, kind, row] of sounds) {
    if (made[sound]) throw new Error(`${sound} is named twice`);
    const file = `${output}/${sound}.wav`;
    made[sound] = fingerprint(row);
    if (previous[sound] !== made[sound] || !fs.existsSync(file)) work.push({ kind, row, file });
  }
  for (const sound of Object.keys(previous)) if (!made[sound]) fs.rmSync(`${output}/${sound}.wav`, { force: true });

  // The tracks take longest, so they go first, each worker taking the next sound when it is done.
  work.sort((a, b) => (a.kind === b.kind ? 0 : a.kind === "track" ? -1 : 1));
  const workers = Math.min(work.length, os.availableParallelism());
  let finished = 0;
  for (let i = 0; i < workers; i++) {
    const worker = new Worker(fileURLToPath(import.meta.url), { argv: process.argv.slice(2) });
    const next = () => (work.length ? worker.postMessage(work.shift()) : worker.terminate());
    worker.on("message", next);
    worker.on("error", (error) => {
      console.error(error.message);
      process.exit(1);
    });
    worker.on("exit", () => {
      if (++finished === workers) fs.writeFileSync(stampFile, JSON.stringify(made, null, 1));
    });
    next();
  }
  if (!workers) fs.writeFileSync(stampFile, JSON.stringify(made, null, 1));
}
