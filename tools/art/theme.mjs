// What the drawings take from the theme of the scene.
import fs from "node:fs";

/** The colours of the qualities, from 0 (an item without one) to 7 (绝世). */
export function qualityColors(root) {
  const theme = fs.readFileSync(`${root}/assets/Yunxu/Theme.qml`, "utf8");
  return JSON.parse(theme.match(/property var quality: (\[.*?\])/s)[1]);
}
