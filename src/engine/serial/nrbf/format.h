#pragma once
// The numbers of the MS-NRBF wire format that this codec speaks: record kinds, member binary
// types and primitive types, as the published format numbers them.
#include <cstdint>

namespace engine::nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// Only the fixed-size primitives; Char and Decimal have variable-length encodings that no
// record of ours needs.
enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// Bytes a primitive takes on the wire; 0 for a number that is not a supported primitive.
constexpr int PrimitiveSize(uint8_t type) {
  switch (static_cast<PrimitiveType>(type)) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::DateTime:
      return 8;
  }
  return 0;
}

// Binary array kinds; only the plain one-dimensional, zero-based array is supported.
constexpr uint8_t kBinaryArraySingle = 0;

// A record kind's name for messages ("record 42" for numbers the format does not define).
const char* RecordName(uint8_t type);

// The assembly every system type of the .NET Framework profile lives in.
inline constexpr const char* kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

}  // namespace engine::nrbf
