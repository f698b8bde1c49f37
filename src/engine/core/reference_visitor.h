#pragma once
// The one place a component names its lasting references: fields that point at other scene
// objects or components. Copying a tree, and checking what a copy still points at, walks
// these declarations instead of code written per component:
//
//   void VisitReferences(engine::ReferenceVisitor& visit) override {
//     Selectable::VisitReferences(visit);
//     visit(fillRect, handleRect);
//   }
//
// A visitor sees each reference and may re-point it (to an object of the same type).
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class ReferenceVisitor {
 public:
  virtual ~ReferenceVisitor() = default;

  template <class... Fields>
  requires(sizeof...(Fields) > 1) void operator()(Fields&... fields) { ((*this)(fields), ...); }

  template <class T>
  void operator()(Ref<T>& ref) {
    T* target = ref.get();
    if (target) {
      Object* seen = Visit(target);
      if (seen != target) {
        ref = Ref<T>(static_cast<T*>(seen));
      }
    }
  }

  template <class T>
  requires std::is_base_of_v<Object, T>
  void operator()(T*& pointer) {
    if (pointer) {
      pointer = static_cast<T*>(Visit(pointer));
    }
  }

  template <class T>
  void operator()(std::vector<Ref<T>>& refs) {
    for (Ref<T>& ref : refs) {
      (*this)(ref);
    }
  }

 protected:
  // Returns what the reference should point at from now on (`target` to leave it).
  virtual Object* Visit(Object* target) = 0;
};

}  // namespace engine
