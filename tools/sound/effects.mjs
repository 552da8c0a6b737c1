// The sound effects of assets/sound/effects.tsv. A recipe is voices joined by " + ", each written
//   WAVE HZ[-HZ] SECONDS [@START] [xGAIN] [SHAPE] [~VIBRATO] [crackle]
// for example "noise 4000-900 .1 @.02 x.5 swell".
import { readTable } from "../table_file.mjs";
import { Buffer32, envelopes, finish, reverb, voice } from "./synth.mjs";

export const EFFECT_RATE = 44100;
const PEAK = 0.8;

function parseVoice(text, seed) {
  const [wave, pitch, length, ...options] = text.trim().split(/\s+/);
  const [from, to] = pitch.split("-").map(Number);
  const parsed = { wave, from, to: to ?? from, length: Number(length), seed };
  for (const option of options) {
    if (option.startsWith("@")) parsed.start = Number(option.slice(1));
    else if (option.startsWith("x")) parsed.gain = Number(option.slice(1));
    else if (option.startsWith("~")) parsed.wobble = Number(option.slice(1));
    else if (option === "crackle") parsed.crackle = true;
    else if (envelopes[option]) parsed.shape = option;
    else throw new Error(`unknown option ${option}`);
  }
  if (![parsed.from, parsed.to, parsed.length, parsed.start ?? 0, parsed.gain ?? 1].every(Number.isFinite) || parsed.length <= 0)
    throw new Error(`a number is wrong in "${text}"`);
  return parsed;
}

export function effect({ effect: name, layers, room }) {
  try {
    const voices = layers.split("+").map((text, i) => parseVoice(text, i + 1));
    const wet = Number(room || 0);
    const end = Math.max(...voices.map(({ start = 0, length }) => start + length)) + wet * 0.8;
    const buffer = new Buffer32(end, EFFECT_RATE);
    for (const settings of voices) voice(buffer, settings);
    if (wet) reverb(buffer, wet, 0.8);
    return finish(buffer, { peak: PEAK });
  } catch (error) {
    throw new Error(`effects.tsv: ${name}: ${error.message}`);
  }
}

export const effects = (root) => readTable(`${root}/assets/sound/effects.tsv`).rows;
