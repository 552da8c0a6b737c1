// The hero classes: cultivators in long robes, standing on a cloud, each with its colours and what it carries; and
// the families of monsters that walk like people. Drawn from the back to the front: glow, ribbon, hair, robe,
// sleeves, head, then what the hands hold.
import { mix, radial, svg, vertical } from "./svg.mjs";

const SKIN = "#f1d6bd";
const INK = "#060c10";
const STEEL = "#dfe8ea";

/** The right half of a shape, mirrored about the middle of the figure. */
const mirror = (body) => `<g transform="translate(512 0) scale(-1 1)">${body}</g>`;

const HAIR = {
  bun: (color, accent) =>
    `<circle cx="256" cy="76" r="16" fill="${color}"/><path d="M232 75L282 68" stroke="${accent}" stroke-width="4" stroke-linecap="round"/>`,
  crown: (color, accent) =>
    `<circle cx="256" cy="80" r="12" fill="${color}"/><path d="M242 82L246 62 256 72 266 62 270 82Z" fill="${accent}"/>`,
  loose: () => "",
  /** The round hat of an official, with its knob. */
  hat: (color, accent) =>
    `<path d="M222 96Q256 60 290 96Z" fill="${color}"/><path d="M212 98Q256 86 300 98L298 104Q256 94 214 104Z" fill="${color}"/>` +
    `<circle cx="256" cy="70" r="7" fill="${accent}"/>`,
  tied: (color) => `<circle cx="256" cy="80" r="11" fill="${color}"/><path d="M262 78C292 70 300 96 318 92C300 104 284 86 264 88Z" fill="${color}"/>`,
};

const CARRIED = {
  none: () => "",
  sword: (accent) =>
    `<path d="M318 330L331 118 336 112 339 120 328 332Z" fill="url(#steel)"/>` +
    `<path d="M304 334L344 338 342 347 302 343Z" fill="${accent}"/><path d="M317 346L326 347 324 374 315 373Z" fill="#2a2220"/>` +
    `<path d="M320 374Q310 398 318 420" fill="none" stroke="${accent}" stroke-width="4" stroke-linecap="round"/>`,
  blade: (accent) =>
    `<path d="M322 336C330 270 346 200 372 150C360 210 350 270 332 338Z" fill="url(#steel)"/>` +
    `<path d="M308 336L346 342 344 350 306 344Z" fill="${accent}"/><path d="M318 348L328 350 324 380 315 378Z" fill="#2a2220"/>`,
  staff: (accent) =>
    `<path d="M326 96L322 470" stroke="#6a4a30" stroke-width="8" stroke-linecap="round"/>` +
    `<circle cx="327" cy="78" r="20" fill="url(#orb)"/><circle cx="327" cy="78" r="22" fill="none" stroke="${accent}" stroke-width="5"/>`,
  orb: (accent) =>
    `<circle cx="190" cy="300" r="46" fill="url(#orb)"/><circle cx="190" cy="300" r="15" fill="#ffffff" opacity=".85"/>` +
    `<circle cx="190" cy="300" r="28" fill="none" stroke="${accent}" stroke-width="2" opacity=".7"/>`,
  fan: (accent) =>
    `<path d="M322 350L282 262A96 96 0 0 1 372 258Z" fill="${mix(accent, "#ffffff", 0.55)}" stroke="${accent}" stroke-width="3"/>` +
    `<path d="M322 350L298 262M322 350L317 256M322 350L337 255M322 350L356 258" stroke="${accent}" stroke-width="2"/>`,
  whisk: (accent) =>
    `<path d="M320 350L336 250" stroke="#6a4a30" stroke-width="6" stroke-linecap="round"/>` +
    `<path d="M336 250C352 300 366 360 350 420M336 250C346 310 350 370 336 430M336 250C340 310 336 380 322 424" fill="none" stroke="${mix(accent, "#ffffff", 0.7)}" stroke-width="3"/>`,
};

/**
 * One figure. `robe`, `inner` and `sash` colour the clothes, `accent` the trims, ribbon and what it carries; `glow`
 * is the light behind it.
 */
const FACES = {
  calm: () =>
    `<path d="M242 120Q247 116 252 120M260 120Q265 116 270 120" fill="none" stroke="#2a1e1a" stroke-width="2.6" stroke-linecap="round"/>` +
    `<path d="M252 136Q256 138 260 136" fill="none" stroke="#b0605a" stroke-width="2.4" stroke-linecap="round"/>`,
  fierce: (eyes) =>
    `<path d="M240 112L252 117M272 112L260 117" stroke="#1a1010" stroke-width="3" stroke-linecap="round"/>` +
    `<ellipse cx="247" cy="121" rx="4.5" ry="2.6" fill="${eyes}"/><ellipse cx="265" cy="121" rx="4.5" ry="2.6" fill="${eyes}"/>` +
    '<path d="M250 137L256 134 262 137" fill="none" stroke="#3a1414" stroke-width="2.4"/>',
  hollow: () =>
    '<ellipse cx="247" cy="121" rx="5" ry="6" fill="#1a2024"/><ellipse cx="265" cy="121" rx="5" ry="6" fill="#1a2024"/>' +
    '<path d="M251 139H261" stroke="#3a4044" stroke-width="2.4" stroke-linecap="round"/>',
};

/** Horns that curve back from the brow. */
const HORNS = (color) =>
  `<path d="M236 98C222 84 220 66 230 50C230 66 236 80 246 90Z" fill="${color}"/>` + mirror(`<path d="M236 98C222 84 220 66 230 50C230 66 236 80 246 90Z" fill="${color}"/>`);

/** A paper charm that hangs from the hat over the face. */
const TALISMAN =
  '<path d="M248 100H264L263 150H249Z" fill="#e8c84a"/>' +
  '<path d="M256 106V144M251 112H261M252 124L260 120M251 134H261" stroke="#b9432f" stroke-width="2"/>';

/**
 * One figure. `robe`, `inner` and `sash` colour the clothes, `accent` the trims, ribbon and what it carries; `glow`
 * is the light behind it. A monster may have another `skin`, `face`, `horns`, a `talisman`, sleeves `raised` to
 * reach out, no `ribbon`, and a `ghostly` robe that fades out before its hem.
 */
function figure(look) {
  const { robe, inner, sash, accent, hairColor = "#15181f", hair, carries, glow, long = false } = look;
  const { skin = SKIN, face = "calm", eyes = "#ff5a3a", horns, talisman, raised, ribbon: floating = true, ghostly } = look;
  const shade = mix(robe, INK, 0.45);
  const sleeveTurn = raised ? 'transform="rotate(52 208 190)"' : "";
  const sleeve =
    `<path d="M206 184C182 198 168 236 163 282C159 312 161 336 170 352Q190 364 214 350C220 320 223 280 223 238Z" fill="url(#robe)" stroke="${shade}" stroke-opacity=".55" stroke-width="2.5"/>` +
    `<path d="M186 250C182 290 184 320 192 342" fill="none" stroke="${shade}" stroke-opacity=".35" stroke-width="2"/>` +
    `<path d="M170 352Q190 364 214 350L212 340Q190 350 172 342Z" fill="${accent}"/>` +
    `<circle cx="193" cy="350" r="9" fill="${skin}"/>`;
  const ribbon = '<path d="M216 198C160 212 128 276 144 338C154 378 132 412 108 436C148 414 170 380 160 338C148 288 168 232 222 208Z"/>';
  return svg(512, 512,
    radial("glow", [[0, glow, 0.5], [0.55, glow, 0.18], [1, glow, 0]]),
    radial("shadow", [[0, INK, 0.8], [1, INK, 0]]),
    radial("orb", [[0, "#ffffff"], [0.35, glow, 0.9], [1, glow, 0]]),
    vertical("robe", 150, 470, ghostly
      ? [[0, robe, 0.95], [0.55, robe, 0.7], [0.95, shade, 0]]
      : [[0, robe], [0.7, mix(robe, shade, 0.4)], [1, shade]]),
    vertical("steel", 110, 340, [[0, "#ffffff"], [1, mix(STEEL, "#6a7a80", 0.4)]]),
    '<ellipse cx="256" cy="250" rx="230" ry="240" fill="url(#glow)"/>',
    ghostly ? "" : '<ellipse cx="256" cy="466" rx="180" ry="30" fill="url(#shadow)"/>',
    ghostly ? "" : cloud(glow),
    // The ribbon that floats about the shoulders.
    floating ? `<g fill="${accent}" opacity=".8">${ribbon}${mirror(ribbon)}</g>` : "",
    long ? `<path d="M228 100C222 170 218 240 222 300L290 300C294 240 290 170 284 100Z" fill="${hairColor}"/>` : "",
    // The robe, the skirt of the inner robe, the sash and its tails.
    `<path d="M236 160C220 168 208 176 204 190L196 300C190 360 178 410 168 456Q212 470 256 462Q300 470 344 456C334 410 322 360 316 300L308 190C304 176 292 168 276 160Z" fill="url(#robe)"/>`,
    `<path d="M238 292L220 459Q256 468 292 459L274 292Z" fill="${ghostly ? "url(#robe)" : inner}"/>`,
    `<path d="M240 162L256 214 272 162Z" fill="${inner}"/><path d="M238 160L268 240" stroke="${accent}" stroke-width="7"/>`,
    `<path d="M209 272Q256 282 303 272L305 295Q256 304 207 295Z" fill="${sash}"/>`,
    `<path d="M248 296Q244 350 230 392L240 395Q254 352 258 298ZM262 298Q270 340 276 378L285 375Q278 336 270 296Z" fill="${sash}"/>`,
    ghostly ? "" : `<path d="M168 456Q212 470 256 462Q300 470 344 456" fill="none" stroke="${accent}" stroke-width="5"/>`,
    `<g ${sleeveTurn}>${sleeve}</g>`, mirror(`<g ${sleeveTurn}>${sleeve}</g>`),
    // The head.
    horns ? HORNS(horns) : "",
    `<path d="M249 138H263V166H249Z" fill="${mix(skin, INK, 0.15)}"/>`,
    `<ellipse cx="256" cy="118" rx="25" ry="30" fill="${skin}"/>`,
    FACES[face](eyes),
    `<path d="M229 116C226 84 244 82 256 84C270 82 288 86 283 118C278 102 268 95 256 97C244 97 234 103 229 116Z" fill="${hairColor}"/>`,
    HAIR[hair](hairColor, accent),
    talisman ? TALISMAN : "",
    CARRIED[carries](accent));
}

/** The cloud of ink that a figure stands on. */
const cloud = (glow) => {
  const color = mix(glow, "#ffffff", 0.3);
  return (
    `<path d="M84 470Q150 446 226 462T410 458Q446 462 462 474" fill="none" stroke="${color}" stroke-opacity=".45" ` +
    'stroke-width="6" stroke-linecap="round"/>' +
    `<path d="M92 462Q132 448 178 456" fill="none" stroke="${color}" stroke-opacity=".3" stroke-width="4" stroke-linecap="round"/>`
  );
};

const CLASSES = [
  ["剑修", { robe: "#d6e2e8", inner: "#f4f0e6", sash: "#3f7fcb", accent: "#4a90dd", hair: "bun", carries: "sword", glow: "#8fc4f0" }],
  ["术士", { robe: "#4a3a80", inner: "#d8d0f0", sash: "#c9a557", accent: "#c9a557", hair: "crown", carries: "staff", glow: "#a365e0" }],
  ["刀客", { robe: "#7a2a26", inner: "#e8d8c0", sash: "#1a1a1a", accent: "#e8a33d", hair: "tied", carries: "blade", glow: "#e0523c" }],
  ["道士", { robe: "#5a6a72", inner: "#ece4d0", sash: "#2a3a40", accent: "#ece4d0", hair: "crown", carries: "whisk", glow: "#b5e0c8" }],
  ["昭月", { robe: "#f0e6c8", inner: "#fff8ea", sash: "#dc6a93", accent: "#e8b04a", hair: "bun", carries: "orb", glow: "#f7e6a2",
    long: true }],
  ["琉璃", { robe: "#7fcfd0", inner: "#eafafa", sash: "#2f97a3", accent: "#b4dcfa", hair: "bun", carries: "fan", glow: "#7fe8e0",
    long: true }],
];

const MONSTERS = [
  ["妖", { robe: "#3a1e2e", inner: "#6a2a3a", sash: "#1a0e14", accent: "#e0523c", hairColor: "#d8d8e0", hair: "tied",
    carries: "blade", glow: "#b9432f", skin: "#cbbfd8", face: "fierce", horns: "#e8dcc0", ribbon: false }],
  ["鬼", { robe: "#e8eef0", inner: "#cfdce0", sash: "#9ab0b8", accent: "#b8d0d8", hair: "loose", long: true, carries: "none",
    glow: "#7cc0e6", skin: "#e6eef0", face: "hollow", ribbon: false, ghostly: true }],
  ["僵尸", { robe: "#2a3656", inner: "#4a5a7a", sash: "#c9a557", accent: "#c9a557", hair: "hat", carries: "none",
    glow: "#5f7a4c", skin: "#a9b79a", face: "hollow", talisman: true, raised: true, ribbon: false }],
];

/** Each class and monster family as "figure/NAME"; the sprite table gives them to the classes and monsters. */
export const figures = () => [...CLASSES, ...MONSTERS].map(([name, look]) => [`figure/${name}`, figure(look)]);
