/*
 * Sends each secret to one of two places, chosen by two flags: the desktop keyring, through
 * asynchronous QtKeychain jobs, or a map in memory. The keyring wins when both flags are set, and
 * with neither set storing and loading do nothing. A secret that is found reaches its asker
 * through Engine::post from either place; one that is not found leads to no call.
 */
#include "platform/storage/credentials.h"

#include <qt6keychain/keychain.h>

#include <map>

#include "platform/scene/engine.h"

namespace yunxu {
namespace {

bool has_keyring = false;
bool in_memory = false;

/// Secrets that live in the program's memory until it ends, and are never written anywhere.
std::map<std::string, std::string>& kept_in_memory() {
  static std::map<std::string, std::string> secrets;
  return secrets;
}

/// Jobs run one after the other and delete themselves.
template <class Job>
Job* job_for(const std::string& name) {
  auto* job = new Job("yunxu");
  // Without a usable keyring the job then fails instead of keeping the secret as plain text.
  job->setInsecureFallback(false);
  job->setKey(QString::fromStdString(name));
  return job;
}

}  // namespace

void Credentials::use_keyring(bool available) { has_keyring = available; }
void Credentials::keep_in_memory() { in_memory = true; }

void Credentials::store(const std::string& name, const std::string& secret) {
  if (!has_keyring) {
    if (!in_memory) return;
    if (secret.empty()) {
      kept_in_memory().erase(name);
    } else {
      kept_in_memory()[name] = secret;
    }
    return;
  }
  // Deleting the entry lets a later load find nothing, rather than an empty secret.
  if (secret.empty()) return job_for<QKeychain::DeletePasswordJob>(name)->start();
  auto* job = job_for<QKeychain::WritePasswordJob>(name);
  job->setTextData(QString::fromStdString(secret));
  job->start();
}

void Credentials::load(const std::string& name, std::function<void(const std::string&)> on_found) {
  if (!has_keyring) {
    if (!in_memory) return;
    const auto kept = kept_in_memory().find(name);
    if (kept != kept_in_memory().end()) Engine::post([on_found, secret = kept->second] { on_found(secret); });
    return;
  }
  auto* job = job_for<QKeychain::ReadPasswordJob>(name);
  // The job is still alive while it emits `finished`, so the text is copied out here and the
  // posted call holds only the copy.
  QObject::connect(job, &QKeychain::Job::finished, [job, on_found = std::move(on_found)] {
    if (job->error() == QKeychain::NoError)
      Engine::post([on_found, secret = job->textData().toStdString()] { on_found(secret); });
  });
  job->start();
}

}  // namespace yunxu
