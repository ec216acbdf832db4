// An address that stands for a type: cheaper to compare and hash than a type_index.
#pragma once

inline namespace Engine {

template <class T>
struct TypeTagOf {
  inline static char tag = 0;
};

template <class T>
constexpr const void* TypeTag() {
  return &TypeTagOf<T>::tag;
}

}  // namespace Engine
