// Fails when a source includes a layer that its own layer does not use, or a library reserved for the
// platform layer. Usage: check_layers.mjs SRC name:folder,folder:used,used ...
import fs from "node:fs";
import path from "node:path";

const [root, ...rules] = process.argv.slice(2);
const layers = new Map(
  rules.map((rule) => {
    const [name, folders, uses] = rule.split(":");
    return [name, { folders: folders.split(","), uses: uses ? uses.split(",") : [] }];
  }),
);

const reachable = (name) => [...layers.get(name).folders, ...layers.get(name).uses.flatMap(reachable)];
const isStandard = (header) => /^[a-z_]+$/.test(header) || header.startsWith("fmt/");

function filesBelow(folder) {
  if (!fs.existsSync(path.join(root, folder))) return [];
  return fs
    .readdirSync(path.join(root, folder), { withFileTypes: true })
    .flatMap((entry) => (entry.isDirectory() ? filesBelow(`${folder}/${entry.name}`) : [`${folder}/${entry.name}`]));
}

for (const [name, { folders }] of layers) {
  const allowed = reachable(name);
  for (const file of folders.flatMap(filesBelow)) {
    const mayUseLibraries = name === "platform" && (file.endsWith(".cpp") || file.includes("/internal/"));
    const text = fs.readFileSync(path.join(root, file), "utf8");
    for (const [, bracket, header] of text.matchAll(/^\s*#\s*include\s*([<"])(.+?)[>"]/gm)) {
      const fine =
        bracket === "<"
          ? mayUseLibraries || isStandard(header)
          : allowed.some((folder) => header.startsWith(`${folder}/`)) &&
            (mayUseLibraries || !header.includes("/internal/"));
      if (!fine) {
        console.error(`src/${file}: the layer "${name}" may not include ${header}`);
        process.exitCode = 1;
      }
    }
  }
}
