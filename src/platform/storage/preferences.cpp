#include "platform/storage/preferences.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace yunxu {
namespace {

QString path;

/// Read at every use, so that two clients on one device do not undo each other's changes.
QJsonObject load() {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const auto document = QJsonDocument::fromJson(file.readAll());
  if (document.isObject()) return document.object();
  // The file holds the device's identity, so a damaged one is set aside rather than overwritten, and so is
  // one that was set aside before.
  QString aside = path + ".damaged";
  for (int copy = 1; QFile::exists(aside); ++copy) aside = QString("%1.damaged-%2").arg(path).arg(copy);
  file.close();
  if (!QFile::rename(path, aside))
    throw std::runtime_error("cannot set aside the damaged " + path.toStdString());
  log_error(fmt::format("{} is damaged; it is kept as {}", path.toStdString(), aside.toStdString()));
  return {};
}

}  // namespace

void Preferences::open(const std::string& folder) {
  QDir().mkpath(QString::fromStdString(folder));
  path = QString::fromStdString(folder + "/preferences.json");
}

std::optional<std::string> Preferences::text(const std::string& key) {
  const QJsonValue value = load().value(QString::fromStdString(key));
  return value.isString() ? std::optional(value.toString().toStdString()) : std::nullopt;
}

std::optional<int> Preferences::number(const std::string& key) {
  return try_parse<int>(text(key).value_or(""));
}

bool Preferences::set(const std::string& key, const std::string& value) {
  QJsonObject values = load();
  values[QString::fromStdString(key)] = QString::fromStdString(value);
  QSaveFile file(path);
  const bool saved = file.open(QIODevice::WriteOnly) &&
                     file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                     file.write(QJsonDocument(values).toJson()) > 0 && file.commit();
  if (!saved)
    log_error(fmt::format("cannot save {}: {}", path.toStdString(), file.errorString().toStdString()));
  return saved;
}

}  // namespace yunxu
