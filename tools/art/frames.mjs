// The tiles behind items and pets, by quality, and the richer ones that are laid over them for the two best.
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

export function* frames(root) {
  const colors = [...qualityColors(root), ...BEYOND_ITEMS];
  for (const quality of range(colors.length)) {
    const drawing = quality < FIRST_ORNATE ? tile(colors[quality]) : ornate(colors[quality]);
    yield [`frame/${quality}`, drawing];
    if (quality >= FIRST_ORNATE) yield [`Prefabs/frame/${quality}`, drawing];
  }
}
