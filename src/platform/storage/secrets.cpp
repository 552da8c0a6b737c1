/*
 * Hashes and checks passwords and draws random identifiers and numbers with libsodium. The
 * functions that need the library start it themselves, so callers have no setup to do; recognising
 * a hash only looks at its prefix.
 */
#include "platform/storage/secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace yunxu {
namespace {

void start_sodium() {
  // Only a negative result is a failure: a repeated call returns 1 and changes nothing.
  if (sodium_init() < 0) throw std::runtime_error("the system's random source is not available");
}

}  // namespace

std::string hash_password(const std::string& password) {
  start_sodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("not enough memory to hash the password");
  }
  return hash;
}

bool is_password_hash(const std::string& stored) {
  return stored.starts_with(crypto_pwhash_argon2id_STRPREFIX);
}

bool password_matches_hash(const std::string& password, const std::string& hash) {
  start_sodium();
  // The hash text carries its own salt and cost settings, so nothing else has to be stored for the
  // check.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string new_guid() {
  start_sodium();
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the standard variant
  // Two digits for each of the 16 bytes and a terminating null: 33 characters.
  char digits[2 * sizeof bytes + 1];
  return sodium_bin2hex(digits, sizeof digits, bytes, sizeof bytes);
}

int unpredictable_number(int low, int high) {
  start_sodium();
  // With `low` 3 and `high` 6 the draw is 0 to 2, and the result 3 to 5.
  return low + static_cast<int>(randombytes_uniform(static_cast<std::uint32_t>(high - low)));
}

}  // namespace yunxu
