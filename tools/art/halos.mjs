// The halos of the five elements, and those of the qualities. A hero wears five element halos, each turned 15
// degrees further and mostly transparent, so each has five emblems 72 degrees apart and a ring of its own radius:
// together they close into one wreath.
import { qualityColors } from "./theme.mjs";
import { around, glint, mix, placed, radial, range, svg } from "./svg.mjs";

const ELEMENTS = [
  { name: "土", color: "#f0b060", emblem: "M-27 20L-14-8-8 2 2-26 14 0 18-6 27 20Z" },
  { name: "火", color: "#ff6f4f", emblem: "M2-30C4-14 20-8 20 8A20 19 0 0 1-20 8C-20 0-16-6-12-12-11-6-9-3-6-2-8-14-4-23 2-30Z" },
  { name: "水", color: "#62bcff", emblem: "M0-30C6-16 19-5 19 8A19 19 0 0 1-19 8C-19-5-6-16 0-30Z" },
  { name: "木", color: "#6ff0a0", emblem: "M0-30C24-12 24 12 2 21V28H-2V21C-24 12-24-12 0-30ZM0-14L-2 16H2Z" },
  { name: "金", color: "#fff2b0", emblem: "M0-30Q4-4 26 0Q4 4 0 28Q-4 4-26 0Q-4-4 0-30Z" },
];

function halo({ color, emblem }, index) {
  const radius = 192 - 7 * index;
  const bright = mix(color, "#ffffff", 0.2);
  return svg(512, 512,
    radial("glow", [[0.5, color, 0], [0.73, color, 0.42], [0.86, color, 0.16], [1, color, 0]]),
    placed(256, 256, 1,
      '<circle r="256" fill="url(#glow)"/>' +
      `<circle r="${radius}" fill="none" stroke="${bright}" stroke-width="5"/>` +
      around(5, placed(0, -225, 0.95, `<path d="${emblem}" fill="${bright}" fill-rule="evenodd"/>`)) +
      `<g transform="rotate(36)">${around(5,
        `<path d="M-92-233A250 250 0 0 1 92-233A275 275 0 0 0-92-233Z" fill="${color}"/>`)}</g>`));
}

/** The light behind a figure or an item of a quality: a ring that gains a star for every step of quality. */
function qualityHalo(color, quality) {
  const bright = mix(color, "#ffffff", 0.35);
  return svg(512, 512,
    radial("glow", [[0, color, 0.28], [0.62, color, 0.2], [0.74, bright, 0.5], [0.8, color, 0.12], [1, color, 0]]),
    placed(256, 256, 1,
      '<circle r="256" fill="url(#glow)"/>' +
      `<circle r="190" fill="none" stroke="${bright}" stroke-width="3" stroke-opacity=".8"/>` +
      `<circle r="172" fill="none" stroke="${color}" stroke-width="1.5" stroke-dasharray="4 10" stroke-opacity=".7"/>` +
      range(quality).map((i) => {
        const angle = (2 * Math.PI * i) / quality - Math.PI / 2;
        return glint(190 * Math.cos(angle), 190 * Math.sin(angle), 14 + quality, bright);
      }).join("")));
}

/**
 * The ring of a monster that is strong in no element, in the colours of its own picture. It has the element
 * halos' rings and glow but none of their emblems, so that it is not read as an element.
 */
export function ownRing({ top, bottom }) {
  const bright = mix(top, bottom, 0.35);
  return svg(512, 512,
    radial("glow", [[0.5, bottom, 0], [0.72, bottom, 0.4], [0.84, bottom, 0.14], [1, bottom, 0]]),
    placed(256, 256, 1,
      '<circle r="256" fill="url(#glow)"/>' +
      `<circle r="190" fill="none" stroke="${bright}" stroke-width="5" stroke-opacity=".9"/>` +
      `<circle r="172" fill="none" stroke="${bottom}" stroke-width="2" stroke-opacity=".6"/>` +
      `<circle r="214" fill="none" stroke="${bright}" stroke-width="1.5" stroke-opacity=".35"/>`));
}

export const halos = (root) => [
  ...ELEMENTS.map((element, i) => [`Prefabs/halo/halo_${i + 1}`, halo(element, i)]),
  ...qualityColors(root).slice(1).map((color, i) => [`halo/${i + 1}`, qualityHalo(color, i + 1)]),
];
