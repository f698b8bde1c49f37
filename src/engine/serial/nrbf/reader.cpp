/*
 * Runs one decoder, built for this call and dropped after it, over the whole of the bytes.
 */
#include "engine/serial/nrbf/reader.h"

#include "engine/serial/nrbf/stream_decoder.h"

namespace engine::nrbf {

Result<Value> Read(const Schema& schema, TypeId rootClass, std::span<const uint8_t> bytes,
                   ReadLimits limits) {
  return detail::StreamDecoder(schema, bytes, limits).Run(rootClass);
}

}  // namespace engine::nrbf
