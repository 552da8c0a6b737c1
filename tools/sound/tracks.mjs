// The background tracks of assets/sound/tracks.tsv: loops on a five-note scale, composed from a seed. Every
// track ends where it began, and what rings past its end sounds again at its start, so it loops without a seam.
import { randomSource } from "../art/noise.mjs";
import { readTable } from "../table_file.mjs";
import { Buffer32, finish, reverb, voice } from "./synth.mjs";

export const TRACK_RATE = 22050;
const PEAK = 0.6;
const LOUDNESS = 0.1;
const STEPS_PER_BAR = 8;
const BARS_PER_PHRASE = 2;

/** The five modes: each starts the scale on another of its notes. */
const MODES = { 宫: 0, 商: 1, 角: 2, 徵: 3, 羽: 4 };
const GONG = [0, 2, 4, 7, 9];
const NOTES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

/** The scale of a mode as semitones above its first note, over several octaves, indexed by step. */
function scale(mode) {
  const first = MODES[mode];
  if (first === undefined) throw new Error(`unknown mode ${mode}`);
  return (step) => {
    const octave = Math.floor((step + first) / 5);
    const degree = (((step + first) % 5) + 5) % 5;
    return GONG[degree] + 12 * octave - GONG[first];
  };
}

function frequency(key) {
  const match = /^([A-G])(b|#)?(\d)$/.exec(key);
  if (!match) throw new Error(`unknown key ${key}`);
  const semitone = NOTES[match[1]] + (match[2] === "#" ? 1 : match[2] === "b" ? -1 : 0) + 12 * (Number(match[3]) + 1);
  return 440 * 2 ** ((semitone - 69) / 12);
}

/** Rhythms of one phrase, in eighths: a note lasts until the next one starts. */
const RHYTHMS = [
  [0, 2, 3, 4, 6, 8, 12],
  [0, 3, 4, 6, 8, 10, 11, 12],
  [0, 2, 4, 5, 6, 8, 12, 14],
  [0, 1, 2, 4, 8, 10, 12],
  [0, 4, 6, 7, 8, 12],
];

/**
 * A melody of scale steps in phrases A B A' C; a longer one goes on with A higher, a new B, A' and C. The last
 * phrase comes home to the first note.
 */
function melody(bars, random) {
  const phraseSteps = BARS_PER_PHRASE * STEPS_PER_BAR;
  const phrases = bars / BARS_PER_PHRASE;
  const pick = (list) => list[Math.floor(random() * list.length)];
  const make = (ending) => {
    const rhythm = pick(RHYTHMS);
    let step = pick([0, 2, 3, 4]);
    const notes = rhythm.map((at, i) => {
      step = Math.max(-1, Math.min(7, step + pick([-2, -1, -1, 1, 1, 2, 0])));
      return { at, step, length: (rhythm[i + 1] ?? phraseSteps) - at };
    });
    notes[notes.length - 1].step = ending;
    return notes;
  };
  const a = make(pick([1, 4]));
  const answer = a.map((note) => ({ ...note }));
  answer.at(-1).step = pick([2, 3]);
  answer.at(-2).step = Math.max(0, answer.at(-2).step - 1);
  const ending = make(0);
  const higher = a.map((note) => ({ ...note, step: Math.min(7, note.step + 2) }));
  const shapes = [a, make(pick([2, 3, 4])), answer, ending, higher, make(pick([1, 2, 4])), answer, ending];
  return Array.from({ length: phrases }, (_, p) => {
    const shape = p === phrases - 1 ? ending : shapes[p % shapes.length];
    return shape.map((note) => ({ ...note, at: note.at + p * phraseSteps }));
  }).flat();
}

/** The instruments. Each plays the notes of a part: a start and a length in eighths, and a frequency. */
const INSTRUMENTS = {
  zheng: (buffer, { at, length, hz }, eighth) =>
    voice(buffer, { wave: "pluck", from: hz, start: at * eighth, length: Math.max(length, 3) * eighth, gain: 0.55, seed: Math.round(hz) }),
  flute: (buffer, { at, length, hz }, eighth) => {
    voice(buffer, { wave: "sine", from: hz, start: at * eighth, length: length * eighth, gain: 0.32, shape: "breath", wobble: 5 });
    voice(buffer, { wave: "sine", from: hz * 2, start: at * eighth, length: length * eighth, gain: 0.05, shape: "breath", wobble: 5 });
    voice(buffer, { wave: "noise", from: hz * 2, start: at * eighth, length: Math.min(length, 2) * eighth, gain: 0.05, shape: "swell" });
  },
  bell: (buffer, { at, hz }, eighth) => voice(buffer, { wave: "bell", from: hz * 2, start: at * eighth, length: 6 * eighth, gain: 0.22 }),
};

function compose({ track, key, mode, bpm, bars, seed, voices }) {
  const eighth = 30 / Number(bpm);
  const barCount = Number(bars);
  if (!(eighth > 0) || !(barCount > 0) || barCount % (2 * BARS_PER_PHRASE)) throw new Error("bpm or bars are wrong");
  const random = randomSource(Number(seed));
  const tonic = frequency(key);
  const semitones = scale(mode);
  const hz = (step, octave = 0) => tonic * 2 ** ((semitones(step) + 12 * octave) / 12);
  const parts = new Set(voices.split(" ").filter(Boolean));
  const buffer = new Buffer32(barCount * STEPS_PER_BAR * eighth, TRACK_RATE, true);

  const lead = parts.has("flute") ? "flute" : "zheng";
  const tune = melody(barCount, random);
  for (const note of tune) INSTRUMENTS[lead](buffer, { ...note, hz: hz(note.step) }, eighth);
  if (parts.has("bell"))
    for (const note of tune.filter((_, i) => i % 5 === 2)) INSTRUMENTS.bell(buffer, { ...note, hz: hz(note.step) }, eighth);

  // Under the tune, a root for every bar: the first note, then the notes a fourth and a fifth from it.
  const roots = Array.from({ length: barCount }, (_, bar) => (bar === barCount - 1 || bar % 4 === 0 ? 0 : [0, 3, 2, 4][bar % 4]));
  roots.forEach((root, bar) => {
    const at = bar * STEPS_PER_BAR;
    if (parts.has("drone"))
      for (const [step, gain] of [[root, 0.16], [root + 3, 0.08]])
        voice(buffer, {
          wave: "triangle", from: hz(step, -2), start: at * eighth, length: STEPS_PER_BAR * eighth * 1.15, gain, shape: "swell",
        });
    if (parts.has("arp"))
      [0, 2, 3, 5, 4, 2].forEach((offset, i) =>
        INSTRUMENTS.zheng(buffer, { at: at + [0, 1, 2, 4, 5, 6][i], length: 2, hz: hz(root + offset, -1) }, eighth));
    if (parts.has("muyu"))
      for (const beat of [0, 4, 6]) {
        const start = (at + beat) * eighth;
        voice(buffer, { wave: "sine", from: 1100, to: 700, start, length: 0.06, gain: beat ? 0.1 : 0.16 });
      }
    if (parts.has("drum")) voice(buffer, { wave: "sine", from: 95, to: 50, start: at * eighth, length: 0.5, gain: 0.4 });
  });

  reverb(buffer, 0.35, 2.2);
  return finish(buffer, { peak: PEAK, loudness: LOUDNESS });
}

export function track(row) {
  try {
    return compose(row);
  } catch (error) {
    throw new Error(`tracks.tsv: ${row.track}: ${error.message}`);
  }
}

export const tracks = (root) => readTable(`${root}/assets/sound/tracks.tsv`).rows;
