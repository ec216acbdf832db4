// The words that the parser puts at the head of the forms it builds, and that the evaluator knows them by.
#pragma once

#include "script/symbol.h"

namespace Game::Zamber::Keyword {

inline const Symbol kAssign = "assign";
inline const Symbol kClone = "clone";
inline const Symbol kDefer = "defer";
inline const Symbol kIf = "if";
inline const Symbol kRoutine = "routine";
inline const Symbol kWait = "wait";
inline const Symbol kWhen = "when";

inline const SymbolFilter kSpecialForms = {kAssign, kClone, kDefer, kIf, kRoutine, kWait, kWhen};

inline bool IsSpecialForm(Symbol word) {
  return kSpecialForms.MayContain(word) &&
         (word == kWhen || word == kDefer || word == kWait || word == kRoutine || word == kIf ||
          word == kAssign || word == kClone);
}

}  // namespace Game::Zamber::Keyword
