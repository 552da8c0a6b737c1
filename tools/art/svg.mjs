// The few SVG forms that the drawings are made of. Qt draws SVG Tiny: gradients, but no filters, masks or clips.

export const range = (count) => Array.from({ length: count }, (_, i) => i);
export const repeat = (count, draw) => range(count).map(draw).join("");
export const points = (list) => list.map(([x, y]) => `${x.toFixed(1)} ${y.toFixed(1)}`).join(" ");

export function svg(width, height, ...parts) {
  const body = parts.join("\n");
  // A drawing that repeats a shape refers to it through a link.
  const links = body.includes("xlink:") ? ' xmlns:xlink="http://www.w3.org/1999/xlink"' : "";
  return `<svg xmlns="http://www.w3.org/2000/svg"${links} viewBox="0 0 ${width} ${height}">\n${body}\n</svg>\n`;
}

export const placed = (x, y, scale, body) => `<g transform="translate(${x} ${y}) scale(${scale})">${body}</g>`;

/** `count` copies of `body`, evenly turned about the origin. */
export const around = (count, body) => repeat(count, (i) => `<g transform="rotate(${(360 * i) / count})">${body}</g>`);

const stopTags = (stops) =>
  stops.map(([at, color, alpha = 1]) => `<stop offset="${at}" stop-color="${color}" stop-opacity="${alpha}"/>`).join("");

/** A gradient from height `top` down to `bottom`. A stop is [offset, colour, alpha]. */
export const vertical = (id, top, bottom, stops) =>
  `<linearGradient id="${id}" gradientUnits="userSpaceOnUse" x1="0" y1="${top}" x2="0" y2="${bottom}">` +
  `${stopTags(stops)}</linearGradient>`;

/** A gradient from the centre of a shape to its rim. */
export const radial = (id, stops) => `<radialGradient id="${id}" cx=".5" cy=".5" r=".5">${stopTags(stops)}</radialGradient>`;

/** One character in the game's font, centred on (x, y). */
export const letter = (character, x, y, size, paint) =>
  `<text x="${x}" y="${y + size * 0.36}" font-family="LXGW WenKai" font-weight="bold" font-size="${size}" ` +
  `text-anchor="middle" ${paint}>${character}</text>`;

/** A four-pointed glint. */
export const glint = (x, y, radius, color) =>
  placed(x, y, radius / 10, `<path fill="${color}" d="M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z"/>`);

/** The colour `share` of the way from one "#rrggbb" to another. */
export function mix(from, to, share) {
  const channel = (color, i) => parseInt(color.substr(1 + 2 * i, 2), 16);
  const mixed = (i) => Math.round(channel(from, i) * (1 - share) + channel(to, i) * share);
  return `#${repeat(3, (i) => mixed(i).toString(16).padStart(2, "0"))}`;
}
