// The voices that every sound is made of. Each writes into a buffer of samples, from a start in seconds; in a
// looping buffer what runs past its end goes on at its start, so a loop has no seam.
import { randomSource } from "../art/noise.mjs";

const TAU = 2 * Math.PI;

export class Buffer32 {
  constructor(seconds, rate, looping = false) {
    this.rate = rate;
    this.looping = looping;
    this.samples = new Float32Array(Math.ceil(seconds * rate));
  }

  add(index, value) {
    const length = this.samples.length;
    if (index < length) this.samples[index] += value;
    else if (this.looping) this.samples[index % length] += value;
  }
}

/** How loud a voice is `t` seconds into its `length`. */
export const envelopes = {
  /** Struck: at once loud, then dying away. */
  pluck: (t, length) => Math.min(1, t / 0.003) * Math.exp((-5 * t) / length),
  /** Swells to its middle and fades. */
  swell: (t, length) => Math.sin((Math.PI * t) / length) ** 2,
  /** Holds, with short fades at both ends. */
  flat: (t, length) => Math.min(1, t / 0.01, (length - t) / 0.04),
  /** Blown: a soft start, a long hold and a fade. */
  breath: (t, length) => Math.min(1, t / 0.08, (length - t) / (0.35 * length)),
};

const waves = {
  sine: (phase) => Math.sin(TAU * phase),
  triangle: (phase) => 1 - 4 * Math.abs((phase % 1) - 0.5),
  square: (phase) => (phase % 1 < 0.5 ? 0.7 : -0.7),
  saw: (phase) => 2 * (phase % 1) - 1,
};

/**
 * One voice. `from` and `to` are its frequencies at the start and the end (a glide); `wobble` is a vibrato in
 * cycles a second; `crackle` breaks it into random bursts.
 */
export function voice(buffer, settings) {
  const { wave, from, to = from, start = 0, length, gain = 1, shape = "pluck", wobble = 0, crackle = false, seed = 1 } = settings;
  const { rate } = buffer;
  const count = Math.round(length * rate);
  const offset = Math.round(start * rate);
  const envelope = envelopes[shape];
  if (!envelope) throw new Error(`unknown shape ${shape}`);
  const random = randomSource(seed);
  const pitch = (t) => from * (to / from) ** (t / length) * (1 + (wobble ? 0.012 * Math.sin(TAU * wobble * t) : 0));
  let gate = 1;
  const write = (i, value) => {
    const t = i / rate;
    if (crackle && i % 256 === 0) gate = random() < 0.45 ? 1 : 0.08;
    buffer.add(offset + i, value * gain * envelope(t, length) * gate);
  };

  if (wave === "noise") {
    // White noise through a band-pass filter that follows the glide.
    let [low, band] = [0, 0];
    for (let i = 0; i < count; i++) {
      const f = 2 * Math.sin((Math.PI * Math.min(pitch(i / rate), rate / 6)) / rate);
      const high = random() * 2 - 1 - low - 0.7 * band;
      band += f * high;
      low += f * band;
      write(i, band * 1.6);
    }
  } else if (wave === "pluck") {
    // A plucked string: a burst of noise that rings in a delay line as long as one period. The line is read
    // between samples, so that high notes stay in tune; the averaging of two samples adds half a sample to it.
    const delay = Math.max(2, rate / from - 0.5);
    const burst = Math.ceil(delay);
    const string = new Float32Array(count);
    const at = (t) => {
      const i = Math.floor(t);
      return i < 0 ? 0 : string[i] + (string[i + 1] - string[i]) * (t - i);
    };
    for (let i = 0; i < count; i++) {
      string[i] = (i < burst ? random() * 2 - 1 : 0) + 0.498 * (at(i - delay) + at(i - delay - 1));
      write(i, string[i] * 0.8);
    }
  } else if (wave === "bell") {
    // A struck bell: partials that are not quite in tune with one another, the higher ones dying first.
    const partials = [[1, 1, 1], [2.76, 0.5, 2.2], [5.4, 0.25, 3.6], [8.93, 0.12, 5]];
    for (let i = 0; i < count; i++) {
      const t = i / rate;
      let value = 0;
      for (const [ratio, loudness, fade] of partials) value += loudness * Math.sin(TAU * from * ratio * t) * Math.exp(-fade * t / length);
      write(i, value * 0.5);
    }
  } else {
    const shapeOf = waves[wave];
    if (!shapeOf) throw new Error(`unknown wave ${wave}`);
    let phase = 0;
    for (let i = 0; i < count; i++) {
      phase += pitch(i / rate) / rate;
      write(i, shapeOf(phase));
    }
  }
}

/** A room around the sound: a few echoing delay lines. In a looping buffer the echoes wrap around as well. */
export function reverb(buffer, wet, seconds = 1.2) {
  const { samples, rate, looping } = buffer;
  const input = looping ? Float32Array.from({ length: samples.length * 2 }, (_, i) => samples[i % samples.length]) : samples;
  const wetSignal = new Float32Array(input.length);
  for (const delay of [0.0297, 0.0371, 0.0411, 0.0437]) {
    const length = Math.round(delay * rate);
    const feedback = 0.001 ** (delay / seconds);
    const line = new Float32Array(length);
    for (let i = 0; i < input.length; i++) {
      const echo = line[i % length];
      line[i % length] = input[i] + echo * feedback;
      wetSignal[i] += echo / 4;
    }
  }
  for (const [delay, gain] of [[0.005, 0.7], [0.0017, 0.7]]) {
    const length = Math.round(delay * rate);
    const line = new Float32Array(length);
    for (let i = 0; i < wetSignal.length; i++) {
      const delayed = line[i % length];
      const value = wetSignal[i] + gain * delayed;
      line[i % length] = value;
      wetSignal[i] = delayed - gain * value;
    }
  }
  const tail = looping ? samples.length : 0;
  for (let i = 0; i < samples.length; i++) samples[i] += wet * wetSignal[i + tail];
}

/**
 * Scales the buffer so that its loudest sample reaches `peak`, or, given a `loudness`, so that its mean power has
 * that root; then peaks are rounded off softly below `peak`. A sound that does not loop fades in its last moment.
 */
export function finish(buffer, { peak, loudness }) {
  const { samples, rate, looping } = buffer;
  const loudest = samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 1e-9);
  const power = Math.sqrt(samples.reduce((sum, sample) => sum + sample * sample, 0) / samples.length) || 1e-9;
  const scale = loudness ? loudness / power : peak / loudest;
  const fade = Math.round(0.01 * rate);
  for (let i = 0; i < samples.length; i++) {
    const tail = looping ? 1 : Math.min(1, (samples.length - 1 - i) / fade);
    const value = samples[i] * scale * tail;
    samples[i] = loudness ? peak * Math.tanh(value / peak) : value;
  }
  return samples;
}
