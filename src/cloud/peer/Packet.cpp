/*
 * Writes and reads the bytes of packets. The writer appends to bytes_, while the reader cuts what
 * it has used off the front of rest_, so values must be read in the order and with the types in
 * which they were written.
 */
#include "cloud/peer/Packet.h"

#include <limits>

namespace vantor::cloud {
namespace {

constexpr std::uint8_t kMoreFollows = 0x80;
constexpr std::uint8_t kGroupMask = 0x7f;
constexpr int kGroupBits = 7;

}  // namespace

void PacketWriter::Write(bool value) {
    bytes_ += static_cast<char>(value);
}

void PacketWriter::Write(int value) {
    // Shifting as unsigned avoids signed overflow, and the sign ends up in the lowest bit: 3
    // becomes 6 and -3 becomes 5, so small negative numbers stay short.
    const auto doubled = static_cast<std::uint32_t>(value) << 1;
    Write(std::uint64_t{value < 0 ? ~doubled : doubled});
}

void PacketWriter::Write(std::uint64_t value) {
    // 300 leaves as 0xAC 0x02: its low seven bits, 44, with the flag for more, and then 2.
    for (; value > kGroupMask; value >>= kGroupBits) bytes_ += static_cast<char>((value & kGroupMask) | kMoreFollows);
    bytes_ += static_cast<char>(value);
}

void PacketWriter::Write(const std::string& value) {
    Write(std::uint64_t{value.size()});
    bytes_ += value;
}

std::uint8_t PacketReader::TakeByte() {
    if (rest_.empty()) throw MalformedPacket("The packet ends too early.");
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
}

void PacketReader::ExpectEnd() const {
    if (!rest_.empty()) throw MalformedPacket("There are bytes after its contents.");
}

void PacketReader::Read(bool& value) {
    const std::uint8_t byte = TakeByte();
    if (byte > 1) throw MalformedPacket("A flag is neither 0 nor 1.");
    value = byte == 1;
}

void PacketReader::Read(int& value) {
    const auto zigzag = Take<std::uint64_t>();
    if (zigzag > std::numeric_limits<std::uint32_t>::max()) throw MalformedPacket("An integer is out of range.");
    // After the range check half is at most 2^31 - 1 and fits an int. For 5, half is 2 and the low
    // bit is set, so the result is ~2, which is -3.
    const auto half = static_cast<int>(zigzag >> 1);
    value = (zigzag & 1) != 0 ? ~half : half;
}

void PacketReader::Read(std::uint64_t& value) {
    value = 0;
    // The shift runs from 0 to 63, so a tenth byte that still announces more is refused.
    for (int shift = 0; shift < std::numeric_limits<std::uint64_t>::digits; shift += kGroupBits) {
        const std::uint8_t byte = TakeByte();
        value |= static_cast<std::uint64_t>(byte & kGroupMask) << shift;
        if ((byte & kMoreFollows) == 0) return;
    }
    throw MalformedPacket("An integer is too long.");
}

void PacketReader::Read(std::string& value) {
    const auto size = Take<std::uint64_t>();
    // This comes before the cut, because remove_prefix past the end is undefined behaviour.
    if (size > rest_.size()) throw MalformedPacket("A text is longer than its packet.");
    value = rest_.substr(0, size);
    rest_.remove_prefix(size);
}

}  // namespace vantor::cloud
