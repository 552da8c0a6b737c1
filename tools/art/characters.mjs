// The single characters of floating numbers and pass levels: white with a dark edge, so that they can be tinted.
import { letter, svg } from "./svg.mjs";

const DIGITS = "0123456789+-";
const WORDS = "普通伤害 治疗 真实 暴击 命运一击 未命中 技能 回血 回蓝 万亿";

const drawing = (character, width) =>
  svg(width, 100,
    letter(character, width / 2, 50, 90, 'fill="#10100e" stroke="#10100e" stroke-width="11" stroke-linejoin="round"'),
    letter(character, width / 2, 50, 90, 'fill="#ffffff" stroke="#ffffff" stroke-width="1.5"'));

export function* characters() {
  for (const digit of DIGITS) yield [`base_bg/文字/${digit}`, drawing(digit, 62)];
  for (const character of new Set(WORDS.replaceAll(" ", ""))) yield [`base_bg/文字/${character}`, drawing(character, 100)];
}
