// The project's table files: tab-separated, a header line first, "#" starting a comment line, and "\n" standing
// for a line break inside a cell. Cells missing at the end of a line are empty.
import fs from "node:fs";

export function readTable(file) {
  const lines = fs
    .readFileSync(file, "utf8")
    .split("\n")
    .filter((line) => line !== "" && !line.startsWith("#"));
  const columns = lines[0].split("\t");
  const rows = lines.slice(1).map((line) => {
    const cells = line.split("\t");
    if (cells.length > columns.length) throw new Error(`${file}: too many cells in "${line}"`);
    return Object.fromEntries(columns.map((name, i) => [name, (cells[i] ?? "").replaceAll("\\n", "\n")]));
  });
  return { columns, rows };
}
