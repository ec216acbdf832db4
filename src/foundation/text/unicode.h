// Characters: UTF-8 in and out, and the Unicode classes that the readers and the lexer go by.
#pragma once

#include <string>
#include <string_view>

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Takes the first character off a text that is not empty. A byte that begins none is kReplacementCharacter.
char32_t TakeCharacter(std::string_view& utf8);
// A surrogate or a value beyond Unicode is written as kReplacementCharacter.
void AppendUtf8(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);

// A file's bytes as valid UTF-8. A byte-order mark selects UTF-8, UTF-16 or UTF-32 and is dropped.
std::string DecodeTextFile(std::string_view bytes);

// Each of any script.
bool IsWhiteSpace(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
