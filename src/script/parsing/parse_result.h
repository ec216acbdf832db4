// The outcome of a recogniser that tells input it passes over from input that is wrong.
#pragma once

#include <utility>
#include <vector>

#include "script/value.h"

namespace Game::Zamber::Parsing {

struct ParseResult {
  enum class ResType { Ok, Skip, Fail };

  static ParseResult Ok(std::vector<Zamber::Value> values) { return {List(std::move(values)), ResType::Ok}; }
  static ParseResult Skip() { return {{}, ResType::Skip}; }
  static ParseResult Fail() { return {{}, ResType::Fail}; }

  bool Success() const { return type == ResType::Ok; }
  bool Skipped() const { return type == ResType::Skip; }
  bool Failed() const { return type == ResType::Fail; }

  // The type's default when the value is of another kind.
  template <class T>
  T As() const {
    const T* held = Value.If<T>();
    return held ? *held : T();
  }

  Zamber::Value Value;
  ResType type = ResType::Ok;
};

}  // namespace Game::Zamber::Parsing
