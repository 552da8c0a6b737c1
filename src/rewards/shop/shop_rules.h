// The shop's rules: the quantity typed, the daily quotas and the pills that a stronger one refuses.
#pragma once

#include "data/records/offers.h"

namespace yunxu::shop {

/// Digits allowed in the quantity field.
inline constexpr int max_quantity_digits = 3;

/// The decimal digits of a typed text, in order, cut to `max_length`.
std::string quantity_digits(std::string_view text, int max_length = max_quantity_digits);
/// The quantity that a cleaned text buys. A text without a number, or with 0, buys one: a purchase never
/// buys nothing.
int quantity_of(std::string_view digits);
/// What an order costs, in 64 bits, so that no quantity and price can wrap.
int64_t total_price(int quantity, int price);

/// How many of an offer were bought since the last daily reset.
int bought_today(const db_store_vo& offer);
/// What is left of an offer's daily quota; none for an offer without one.
std::optional<int> remaining_quota(const db_store_vo& offer);

/// Whether a pill is refused because a stronger pill of its kind still runs.
bool outranked_pill(const std::string& name);

/// The glory level at which the glory tab opens.
inline constexpr int glory_tab_level = 4;

}  // namespace yunxu::shop
