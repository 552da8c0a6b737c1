// The brush strokes of an ink-wash landscape. A painting is built from the back to the front.
import { randomSource } from "./noise.mjs";
import { glint, mix, placed, points, radial, range, repeat, svg, vertical } from "./svg.mjs";

const PINE =
  "M-3 2C-1-14-7-24-2-38S3-54 1-62H4C7-50 1-44 2-34S5-12 4 2Z" +
  "M-15-59Q-9-67 2-70Q13-67 20-58Q2-55-15-59ZM-29-43Q-20-53-8-53Q1-51 7-44Q-12-39-29-43Z" +
  "M0-35Q9-45 19-44Q29-41 35-33Q16-30 0-35ZM-33-24Q-25-33-15-33Q-6-31 0-25Q-16-21-33-24Z";
const CRANE = "M-26 5L-8 1Q-12-12-24-20Q-4-17 3-2L17-5 26-4 17-2 5 3Q0 12-12 17Q-6 9-7 4Z";
const CLOUD = "M-70 12Q-50 10-44 2A15 15 0 0 1-22-10A22 22 0 0 1 18-16A16 16 0 0 1 42-2Q52 10 84 9Q50 20 10 16T-70 12Z";
const CLOUD_CURLS = "M-22-10A13 13 0 0 1-12 6A7 7 0 0 1-24 2M18-16A14 14 0 0 1 10 6A9 9 0 0 1 0-8";

export class Painter {
  #parts = [];
  #gradients = 0;

  constructor(width, height, seed) {
    this.width = width;
    this.height = height;
    this.random = randomSource(seed);
  }

  finish() {
    return svg(this.width, this.height, ...this.#parts);
  }

  between(low, high) {
    return low + (high - low) * this.random();
  }

  /** Colours the whole width between two heights. */
  wash(top, bottom, stops) {
    const fill = this.#paint(vertical, top, bottom, stops);
    this.#add(`<rect y="${top}" width="${this.width}" height="${bottom - top}" fill="${fill}"/>`);
  }

  glow(x, y, rx, ry, color, alpha) {
    const fill = this.#paint(radial, [[0, color, alpha], [0.45, color, alpha * 0.45], [1, color, 0]]);
    this.#add(`<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${fill}"/>`);
  }

  stars(count, top, bottom, color = "#ece4d0") {
    for (const i of range(count)) {
      const [x, y] = [this.between(0, this.width), this.between(top, bottom)];
      const dot = `<circle cx="${x}" cy="${y}" r="${this.between(0.6, 1.5)}" fill="${color}"/>`;
      this.#add(`<g opacity="${this.between(0.15, 0.6)}">${i % 9 ? dot : glint(x, y, 5, color)}</g>`);
    }
  }

  moon(x, y, radius, color = "#e2d9b8") {
    this.glow(x, y, radius * 3.4, radius * 3.4, color, 0.3);
    const fill = this.#paint(vertical, y - radius, y + radius, [[0, color], [1, mix(color, "#4a7478", 0.35)]]);
    this.#add(`<circle cx="${x}" cy="${y}" r="${radius}" fill="${fill}"/>`);
  }

  /** Drifts of mist about a height. */
  mist(y, color, alpha) {
    for (const i of range(4)) {
      const x = (this.width * (i + this.random())) / 4;
      this.glow(x, y + this.between(-18, 18), this.between(150, 260), this.between(18, 38), color, alpha);
    }
  }

  /**
   * A range of peaks, each [x, height, half width], that stand on `base` and melt into the haze below it.
   * Gives the height of its crest at any x.
   */
  ridge(base, peaks, ink, haze, depth = 110) {
    const [coarse, fine] = [this.#wobble(34), this.#wobble(9)];
    const rise = (x) => Math.hypot(...peaks.map(([at, tall, wide]) => tall * Math.exp(-(Math.abs((x - at) / wide) ** 2.3))));
    const crest = (x) => base - rise(x) + coarse(x) * (3 + rise(x) * 0.07) + fine(x) * (1 + rise(x) * 0.014);
    const line = range(this.width / 4 + 1).map((i) => [i * 4, crest(i * 4)]);
    const top = Math.min(...line.map(([, y]) => y));
    const foot = base + depth;
    const solid = (base + 12 - top) / (foot - top);
    const fill = this.#paint(vertical, top, foot, [[0, ink], [solid * 0.45, mix(ink, haze, 0.25)], [solid, haze], [1, haze, 0]]);
    this.#add(`<path d="M${points(line)}V${foot}H0Z" fill="${fill}"/>`);
    for (const peak of peaks) this.#folds(peak, crest, base, ink, haze);
    const rim = this.#paint(vertical, top, base, [[0, mix(haze, "#ffffff", 0.3), 0.45], [1, haze, 0]]);
    this.#add(`<path d="M${points(line)}" fill="none" stroke="${rim}" stroke-width="1.2"/>`);
    return crest;
  }

  /** A range of `count` peaks of about a height, wherever they fall. */
  hills(base, count, tall, ink, haze) {
    const span = this.width / count;
    const peak = (i) => [span * (i + this.random()), tall * this.between(0.5, 1.1), span * this.between(0.3, 0.55)];
    return this.ridge(base, range(count).map(peak), ink, haze);
  }

  /** A river that winds from a spring at [x, y] to a mouth at [x, y], widening as it goes. */
  river([x0, y0], [x1, y1], width, color) {
    const STEPS = 60;
    const bank = (side) =>
      range(STEPS + 1).map((i) => {
        const t = i / STEPS;
        return [x0 + (x1 - x0) * t + Math.sin(t * 11) * (24 + 60 * t) + side * width * (0.06 + t), y0 + (y1 - y0) * t];
      });
    const fill = this.#paint(vertical, y0, y1, [[0, color, 0], [0.15, color, 0.5], [0.8, color, 0.4], [1, color, 0]]);
    this.#add(`<path d="M${points([...bank(-0.5), ...bank(0.5).reverse()])}Z" fill="${fill}"/>`);
    for (const [x, y] of bank(0).slice(10, -6)) this.ripples(x, y, width * 0.16, 1, mix(color, "#ffffff", 0.5));
  }

  /** Glimmers on water, from (x, y) downward. */
  ripples(x, y, spread, count, color) {
    for (const i of range(count)) {
      const [cx, rx] = [x + this.between(-spread, spread), this.between(0.3, 1) * spread];
      this.#add(`<ellipse cx="${cx}" cy="${y + i * 7}" rx="${rx}" ry=".9" fill="${color}" opacity="${0.35 * (1 - i / count)}"/>`);
    }
  }

  waterfall(x, top, bottom, color) {
    const stroke = this.#paint(vertical, top, bottom, [[0, color, 0], [0.12, color, 0.55], [1, color, 0.05]]);
    const thread = (i) => `M${x + i * 2.5} ${top + this.between(0, 14)}Q${x + i * 4} ${top + 40} ${x + i * 5 - 4} ${bottom}`;
    this.#add(`<path d="${repeat(4, thread)}" fill="none" stroke="${stroke}" stroke-width="2.2"/>`);
    this.glow(x + 4, bottom, 50, 18, color, 0.35);
  }

  pines(crest, places, scale, color) {
    for (const x of places) {
      const size = scale * this.between(0.7, 1.1);
      this.#add(placed(x, crest(x) + 4 * size, `${this.random() < 0.5 ? size : -size} ${size}`, `<path d="${PINE}" fill="${color}"/>`));
    }
  }

  /** A tower with lit windows; one of a single storey is a pavilion. */
  pagoda(x, y, scale, storeys, color) {
    const storey = (i) =>
      placed(0, -19 * i, `${1 - i * 0.1} 1`,
        `<path d="M-14 8H14V-12H-14ZM-29-17Q-22-9-14-10H14Q22-9 29-17Q16-15 7-24H-7Q-16-15-29-17Z" fill="${color}"/>` +
        '<path d="M-8-8h4v6h-4zM-2-8h4v6h-4zM4-8h4v6h-4z" fill="#f0c870" opacity=".8"/>');
    const spire = `<path d="M-6-4L-1-11 0-26 1-11 6-4Z" transform="translate(0 ${-19 * storeys})" fill="${color}"/>`;
    this.#add(placed(x, y, scale, repeat(storeys, (i) => storey(storeys - 1 - i)) + spire));
  }

  /** A rock that floats, with its flat top at (x, y). */
  island(x, y, scale, rock, turf) {
    const underside = range(15).map((i) => [i * 10 - 70, (1 - Math.abs(i - 7) / 7) ** 1.2 * this.between(50, 100)]);
    const fill = this.#paint(vertical, 0, 95, [[0, rock], [1, mix(rock, turf, 0.5), 0.5]]);
    this.#add(placed(x, y, scale,
      `<path d="M${points(underside)}Z" fill="${fill}"/><path d="M-72 0Q-40-11 0-10T72 0Q40 9 0 8T-72 0Z" fill="${turf}"/>`));
  }

  /** Rings of light about (x, y), each flatter and fainter, as of a gate into the deep. */
  rings(x, y, radius, count, color) {
    for (const i of range(count)) {
      const r = radius * (1 - i / (count + 1));
      const paint = `fill="none" stroke="${color}" stroke-width="${3 - i * 0.4}" opacity="${0.5 - i * 0.08}"`;
      this.#add(`<ellipse cx="${x}" cy="${y}" rx="${r}" ry="${r * 0.32}" ${paint} transform="rotate(${-8 + i * 3} ${x} ${y})"/>`);
    }
  }

  cloud(x, y, scale, color, alpha) {
    const fill = this.#paint(vertical, -30, 20, [[0, color, alpha], [1, color, alpha * 0.15]]);
    this.#add(placed(x, y, `${scale} ${Math.abs(scale)}`,
      `<path d="${CLOUD}" fill="${fill}"/>` +
      `<path d="${CLOUD_CURLS}" fill="none" stroke="${color}" stroke-opacity="${alpha}" stroke-width="1.3" stroke-linecap="round"/>`));
  }

  cranes(x, y, count, scale, color) {
    for (const i of range(count)) {
      const bird = `<path d="${CRANE}" transform="rotate(-12)" fill="${color}" opacity=".7"/>`;
      this.#add(placed(x - i * 58 * scale, y + i * 20 * scale + this.between(-14, 14) * scale, scale * (1 - i * 0.12), bird));
    }
  }

  #add(part) {
    this.#parts.push(part);
  }

  #paint(gradient, ...shape) {
    const id = `g${this.#gradients++}`;
    this.#add(gradient(id, ...shape));
    return `url(#${id})`;
  }

  /** A smooth random function of x, from -1 to 1, that turns about once in `step`. */
  #wobble(step) {
    const knots = range(Math.ceil(this.width / step) + 2).map(() => this.between(-1, 1));
    return (x) => {
      const at = Math.min(Math.max(x, 0), this.width) / step;
      const [i, t] = [Math.floor(at), at % 1];
      return knots[i] + (knots[i + 1] - knots[i]) * t * t * (3 - 2 * t);
    };
  }

  /** The tapering strokes that run down a peak and give it its faces. */
  #folds([at, tall, wide], crest, base, ink, haze) {
    for (const i of range(Math.round(tall / 18))) {
      const side = this.between(-0.8, 0.8);
      let x = at + side * wide;
      const top = crest(x) + 3;
      const length = (base - top) * this.between(0.5, 0.95);
      if (length < 20) continue;
      const spine = range(9).map((k) => [(x += k && side * wide * 0.05 + this.between(-3.5, 3.5)), top + (length * k) / 8]);
      const breadth = -Math.sign(side) * wide * this.between(0.06, 0.2);
      const back = spine.map(([sx, sy], k) => [sx + breadth * Math.sin((Math.PI * k) / 8), sy]).reverse();
      const color = i % 2 ? mix(ink, "#000000", 0.35) : mix(haze, "#ffffff", 0.12);
      const fill = this.#paint(vertical, top, top + length, [[0, color, 0.34], [1, color, 0]]);
      this.#add(`<path d="M${points([...spine, ...back])}Z" fill="${fill}"/>`);
    }
  }
}
