// The bytes that peers send each other through the relay. Integers are base-128 with the low group first, signed
// ones zigzagged; a text is its length and its bytes; an optional value starts with a presence byte.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantor::cloud {

class MalformedPacket : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PacketWriter {
public:
    void Write(bool value);
    void Write(int value);
    void Write(std::uint64_t value);
    void Write(const std::string& value);
    void Write(const char*) = delete;  // It would travel as a bool.
    template <class T>
    void Write(const std::optional<T>& value) {
        Write(value.has_value());
        if (value) Write(*value);
    }

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Every read throws MalformedPacket when the bytes do not hold what is asked for.
class PacketReader {
public:
    explicit PacketReader(std::string_view bytes) : rest_(bytes) {}

    void Read(bool& value);
    void Read(int& value);
    void Read(std::uint64_t& value);
    void Read(std::string& value);
    template <class T>
    void Read(std::optional<T>& value) {
        Take<bool>() ? Read(value.emplace()) : value.reset();
    }

    template <class T>
    T Take() {
        T value{};
        Read(value);
        return value;
    }
    // A packet holds what it is read for and nothing more: bytes left over mean it is not what it seems.
    void ExpectEnd() const;

private:
    std::uint8_t TakeByte();

    std::string_view rest_;
};

template <class... Values>
std::string Pack(const Values&... values) {
    PacketWriter writer;
    (writer.Write(values), ...);
    return writer.Bytes();
}

}  // namespace vantor::cloud
