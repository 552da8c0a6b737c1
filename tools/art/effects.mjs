// Skill effects of our own. A flying effect points along +x, the way it is turned to fly.
import { glint, svg } from "./svg.mjs";

const horizontal = (id, stops) =>
  `<linearGradient id="${id}" x1="0" y1="0" x2="1" y2="0">` +
  stops.map(([at, color, alpha]) => `<stop offset="${at}" stop-color="${color}" stop-opacity="${alpha}"/>`).join("") +
  "</linearGradient>";

/** A ball of fire with its tail of flame. */
function fireball() {
  const tail = (scale) =>
    `<path transform="translate(360 256) scale(${scale}) translate(-360 -256)" d="M420 256C420 196 340 176 240 206C160 230 100 246 30 256C100 266 160 282 240 306C340 336 420 316 420 256Z"`;
  return svg(512, 512,
    horizontal("flame", [[0, "#b9432f", 0], [0.45, "#ff6f4f", 0.7], [1, "#ffd27a", 1]]),
    horizontal("heart", [[0, "#ffd27a", 0], [0.6, "#fff2b0", 0.8], [1, "#ffffff", 1]]),
    '<radialGradient id="glow" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="#ffb060" stop-opacity=".7"/>' +
      '<stop offset="1" stop-color="#ff6f4f" stop-opacity="0"/></radialGradient>',
    '<radialGradient id="core" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="#ffffff"/><stop offset=".45" ' +
      'stop-color="#fff2b0"/><stop offset=".8" stop-color="#ffa040"/><stop offset="1" stop-color="#ff6f4f" stop-opacity="0"/></radialGradient>',
    '<circle cx="360" cy="256" r="140" fill="url(#glow)"/>',
    `${tail(1)} fill="url(#flame)"/>`,
    `${tail(0.6)} fill="url(#heart)"/>`,
    '<circle cx="360" cy="256" r="76" fill="url(#core)"/>',
    glint(200, 200, 12, "#ffd27a"), glint(150, 310, 9, "#ff9a6a"), glint(260, 330, 7, "#fff2b0"));
}

export const effects = () => [["effect/fireball", fireball()]];
