/*
 * Translates a raw record number into the format's name for it through a table lookup, so messages
 * can name what was read. It takes the byte rather than a RecordType, since a damaged stream can
 * hold any number.
 */
#include "engine/serial/nrbf/format.h"

namespace engine::nrbf {

const char* RecordName(uint8_t type) {
  // The position is the record number, so the order must follow RecordType without gaps: entry 9
  // is MemberReference.
  static constexpr const char* kNames[] = {"SerializedStreamHeader",
                                           "ClassWithId",
                                           "SystemClassWithMembers",
                                           "ClassWithMembers",
                                           "SystemClassWithMembersAndTypes",
                                           "ClassWithMembersAndTypes",
                                           "BinaryObjectString",
                                           "BinaryArray",
                                           "MemberPrimitiveTyped",
                                           "MemberReference",
                                           "ObjectNull",
                                           "MessageEnd",
                                           "BinaryLibrary",
                                           "ObjectNullMultiple256",
                                           "ObjectNullMultiple",
                                           "ArraySinglePrimitive",
                                           "ArraySingleObject",
                                           "ArraySingleString"};
  // The bound comes from the table itself; 18 and above get the fixed phrase below, never a null
  // pointer.
  if (type < sizeof(kNames) / sizeof(kNames[0])) {
    return kNames[type];
  }
  return "an undefined record kind";
}

}  // namespace engine::nrbf
