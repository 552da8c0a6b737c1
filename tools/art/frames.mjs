// The tiles behind items and pets, by quality, and the richer ones that are laid over them for the two best; and
// the tall cards that hold a figure, a pet or a prize, by quality.
import { qualityColors } from "./theme.mjs";
import { around, glint, mix, placed, radial, range, svg, vertical } from "./svg.mjs";

const WELL = "#0d171b";
/** A pet's quality can pass the best of items. */
const BEYOND_ITEMS = ["#7fe8e0", "#f59ac8", "#ffffff"];
const FIRST_ORNATE = 6;

const outline = (paint) => `<rect x="1.2" y="1.2" width="97.6" height="97.6" rx="9" ${paint}/>`;

const tile = (color, ...ornaments) =>
  svg(100, 100,
    vertical("ground", 0, 100, [[0, WELL], [0.35, mix(WELL, color, 0.06)], [1, mix(WELL, color, 0.3)]]),
    outline('fill="url(#ground)"'),
    ...ornaments,
    outline(`fill="none" stroke="${color}" stroke-width="2.2"`));

function ornate(color) {
  const bright = mix(color, "#ffffff", 0.45);
  const corner = `<path d="M-44-27V-40Q-44-44-40-44H-27M-39.5-33V-39.5H-33" fill="none" stroke="${bright}" stroke-width="1.5"/>`;
  return tile(color,
    radial("light", [[0, color, 0.34], [1, color, 0]]),
    '<circle cx="50" cy="50" r="48" fill="url(#light)"/>',
    placed(50, 50, 1, around(12, '<path d="M0 0L-5-47H5Z" fill-opacity=".1" fill="' + color + '"/>') + around(4, corner)),
    glint(82, 20, 6, bright), glint(16, 72, 4.5, bright), glint(22, 22, 3, bright));
}

const CARD_WIDTH = 300;
const CARD_HEIGHT = 420;
/** From this quality on a card has corners of filigree, and from FIRST_ORNATE on a light and glints as well. */
const FIRST_CORNERS = 4;

/** A tall card: a well of the quality's colour in a double border, richer with every step of quality. */
function card(color, quality) {
  const [w, h] = [CARD_WIDTH, CARD_HEIGHT];
  const bright = mix(color, "#ffffff", 0.45);
  const corner = (x, y, sx, sy) =>
    placed(x, y, `${sx} ${sy}`,
      `<path d="M0 46V14Q0 0 14 0H46M9 36V18Q9 9 18 9H36" fill="none" stroke="${bright}" stroke-width="2.5"/>` +
      `<circle cx="14" cy="14" r="3.5" fill="${bright}"/>`);
  const parts = [
    vertical("ground", 0, h, [[0, WELL], [0.45, mix(WELL, color, 0.08)], [1, mix(WELL, color, 0.32)]]),
    radial("light", [[0, color, 0.3], [1, color, 0]]),
    `<rect x="2" y="2" width="${w - 4}" height="${h - 4}" rx="16" fill="url(#ground)"/>`,
  ];
  if (quality >= FIRST_ORNATE)
    parts.push(
      `<ellipse cx="${w / 2}" cy="${h * 0.42}" rx="${w * 0.5}" ry="${h * 0.4}" fill="url(#light)"/>`,
      placed(w / 2, h * 0.42, 1, around(16, `<path d="M0 0L-9-${h * 0.45}H9Z" fill="${color}" fill-opacity=".08"/>`)),
      glint(w - 40, 44, 9, bright), glint(36, h - 70, 7, bright), glint(50, 60, 5, bright));
  parts.push(
    `<rect x="2" y="2" width="${w - 4}" height="${h - 4}" rx="16" fill="none" stroke="${color}" stroke-width="4"/>`,
    `<rect x="12" y="12" width="${w - 24}" height="${h - 24}" rx="10" fill="none" stroke="${color}" stroke-opacity=".45" stroke-width="1.5"/>`);
  if (quality >= FIRST_CORNERS)
    parts.push(corner(6, 6, 1, 1), corner(w - 6, 6, -1, 1), corner(6, h - 6, 1, -1), corner(w - 6, h - 6, -1, -1));
  return svg(w, h, ...parts);
}

export function* frames(root) {
  const colors = [...qualityColors(root), ...BEYOND_ITEMS];
  for (const quality of range(colors.length)) {
    const drawing = quality < FIRST_ORNATE ? tile(colors[quality]) : ornate(colors[quality]);
    yield [`frame/${quality}`, drawing];
    if (quality >= FIRST_ORNATE) yield [`Prefabs/frame/${quality}`, drawing];
    yield [`card/${quality}`, card(colors[quality], quality)];
  }
}
