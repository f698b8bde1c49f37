#pragma once
// Binds a C++ struct to a serializable class of the stream, one Field per member in stream
// order. The same list declares the schema and converts values, so the two cannot drift:
//
//   ClassMap<Point> point(schema, "Point", "Geometry, Version=1.0.0.0, ...");
//   point.Field("x", &Point::x).Field("y", &Point::y).Register();
//   Result<Point> p = point.Decode(bytes);
#include <cassert>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/field_traits.h"
#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/writer.h"

namespace engine::nrbf {

template <class T>
class ClassMap {
 public:
  ClassMap(Schema& schema, std::string name, std::string library)
      : schema_(schema), name_(std::move(name)), library_(std::move(library)) {}

  template <class M>
  ClassMap& Field(std::string name, M T::*member) {
    return Add(
        std::move(name), FieldTraits<M>::Declare(schema_), FieldTraits<M>::kNullable,
        [member](const T& t) { return FieldTraits<M>::To(t.*member); },
        [member](T& t, Value&& v) { t.*member = FieldTraits<M>::From(std::move(v)); });
  }

  // A List<E> member whose elements are the registered class `element`.
  template <class E>
  ClassMap& Field(std::string name, std::vector<E> T::*member, const ClassMap<E>& element) {
    TypeId list = schema_.List(element.type());
    return Add(
        std::move(name), list, false,
        [member, &element](const T& t) {
          List l;
          l.items.reserve((t.*member).size());
          for (const E& e : t.*member) {
            l.items.push_back(element.ToValue(e));
          }
          return Value(std::move(l));
        },
        [member, &element](T& t, Value&& v) {
          auto& items = std::get<List>(v.v).items;
          (t.*member).clear();
          (t.*member).reserve(items.size());
          for (Value& item : items) {
            (t.*member).push_back(element.FromValue(std::move(item)));
          }
        });
  }

  // Declares the class in the schema; call once, after the last Field.
  ClassMap& Register() {
    assert(!registered_);
    type_ = schema_.Class(name_, library_, std::move(members_));
    registered_ = true;
    return *this;
  }

  TypeId type() const {
    assert(registered_);
    return type_;
  }

  Value ToValue(const T& t) const {
    Object object;
    object.members.reserve(fields_.size());
    for (const auto& field : fields_) {
      object.members.push_back(field.get(t));
    }
    return Value(std::move(object));
  }

  // `value` must fit the class, as everything Read returns for it does.
  T FromValue(Value&& value) const {
    auto& members = std::get<Object>(value.v).members;
    T t{};
    for (size_t i = 0; i < fields_.size(); ++i) {
      fields_[i].set(t, std::move(members[i]));
    }
    return t;
  }

  Result<std::vector<uint8_t>> Encode(const T& t) const {
    return Write(schema_, type(), ToValue(t));
  }

  Result<T> Decode(std::span<const uint8_t> bytes, ReadLimits limits = {}) const {
    Result<Value> value = Read(schema_, type(), bytes, limits);
    if (!value) {
      return value.error();
    }
    return FromValue(std::move(value).value());
  }

 private:
  struct Ops {
    std::function<Value(const T&)> get;
    std::function<void(T&, Value&&)> set;
  };

  ClassMap& Add(std::string name, TypeId type, bool nullable, std::function<Value(const T&)> get,
                std::function<void(T&, Value&&)> set) {
    assert(!registered_);
    members_.push_back(Member{std::move(name), type, nullable});
    fields_.push_back(Ops{std::move(get), std::move(set)});
    return *this;
  }

  Schema& schema_;
  std::string name_;
  std::string library_;
  std::vector<Member> members_;
  std::vector<Ops> fields_;
  TypeId type_ = 0;
  bool registered_ = false;
};

}  // namespace engine::nrbf
