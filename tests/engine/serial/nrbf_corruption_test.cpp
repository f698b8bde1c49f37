// Every truncation and many single-byte changes of a valid stream: the reader never crashes,
// never reads past the end, and either decodes something that fits the schema or says where
// and why it stopped.
#include <gtest/gtest.h>

#include "engine/serial/bag_stream.h"
#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/writer.h"

namespace nrbf_test {
namespace {

using namespace engine::nrbf;

std::vector<uint8_t> ValidStream(const BagSchema& s) {
  Value bag = BagValue();
  auto& members = std::get<Object>(bag.v).members;
  auto& items = std::get<List>(members[1].v).items;
  for (int32_t i = 0; i < 6; ++i) {
    items.push_back(Object{{Value(i)}});
  }
  std::get<StringInt32Dictionary>(members[2].v).entries.emplace_back("second", 9);
  return Write(s.schema, s.bag, bag).value();
}

TEST(NrbfCorruption, EveryTruncationIsAnErrorInsideTheStream) {
  BagSchema s;
  std::vector<uint8_t> bytes = ValidStream(s);
  ASSERT_TRUE(Read(s.schema, s.bag, bytes).ok());
  for (size_t length = 0; length < bytes.size(); ++length) {
    auto read = Read(s.schema, s.bag, std::span(bytes.data(), length));
    ASSERT_FALSE(read.ok()) << "truncated to " << length;
    EXPECT_LE(read.error().offset, length);
    EXPECT_FALSE(read.error().reason.empty());
  }
}

TEST(NrbfCorruption, ChangedBytesDecodeOrFailCleanly) {
  BagSchema s;
  const std::vector<uint8_t> valid = ValidStream(s);
  int failures = 0;
  for (size_t at = 0; at < valid.size(); ++at) {
    for (uint8_t mask : {0x01, 0x10, 0x80, 0xFF}) {
      std::vector<uint8_t> bytes = valid;
      bytes[at] ^= mask;
      auto read = Read(s.schema, s.bag, bytes);
      if (read.ok()) {
        // Whatever decoded fits the schema, so it encodes again.
        EXPECT_TRUE(Write(s.schema, s.bag, read.value()).ok()) << at;
      } else {
        ++failures;
        EXPECT_LT(read.error().offset, bytes.size()) << at;
      }
    }
  }
  EXPECT_GT(failures, 0);
}

}  // namespace
}  // namespace nrbf_test
