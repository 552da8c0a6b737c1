#!/usr/bin/env node
// Prints the SQL that loads content/ into the game's database, as one transaction. Each file replaces the rows
// of its table, except for server_mail: its mails are added unless their ids are taken. No player row is touched.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { readTable } from "./table_file.mjs";

const folder = path.join(path.dirname(fileURLToPath(import.meta.url)), "../content");
const quote = (text) => `'${text.replaceAll("'", "''")}'`;

console.log("SET NAMES utf8mb4;\nSET sql_mode = 'STRICT_ALL_TABLES,NO_BACKSLASH_ESCAPES';\nSTART TRANSACTION;");
for (const file of fs.readdirSync(folder).filter((name) => name.endsWith(".tsv")).sort()) {
  const table = path.basename(file, ".tsv");
  const { columns, rows } = readTable(path.join(folder, file));
  const replaces = table !== "server_mail";
  if (replaces) console.log(`DELETE FROM \`${table}\`;`);
  if (rows.length === 0) continue;
  // Rows are read in the order of their keys, so they are numbered as they stand in the file.
  const numbered = rows.map((row, i) => ({ id: String(i + 1), ...row }));
  const names = [...new Set(["id", ...columns])];
  const values = numbered.map((row) => `(${names.map((name) => (row[name] === "" ? "DEFAULT" : quote(row[name])))})`);
  console.log(`INSERT INTO \`${table}\` (${names.map((name) => `\`${name}\``)}) VALUES\n${values.join(",\n")}`);
  console.log(replaces ? ";" : "ON DUPLICATE KEY UPDATE `id` = `id`;");
}
console.log("COMMIT;");
