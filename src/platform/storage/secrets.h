// Passwords and identifiers. None of this uses the game's replaceable random source.
#pragma once

#include <string>

namespace yunxu {

/// A salted Argon2id hash, as text.
std::string hash_password(const std::string& password);
bool is_password_hash(const std::string& stored);
bool password_matches_hash(const std::string& password, const std::string& hash);

/// A new GUID as 32 lowercase hexadecimal digits.
std::string new_guid();
/// Uniform from `low` up to but not including `high`, whatever the game's seed.
int unpredictable_number(int low, int high);

}  // namespace yunxu
