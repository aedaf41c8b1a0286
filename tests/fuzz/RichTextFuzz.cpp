// The markup of labels, which also carries text from outside: names, server errors, remote settings.
#include "FuzzWorld.h"
#include "base/Text.h"
#include "engine/ui/text/RichText.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    for (const bool markup : {true, false}) {
        const auto characters = ui::ParseRichText(text, markup);
        for (const ui::StyledCharacter& character : characters) {
            if (!(character.scale > 0) || character.code > 0x10FFFF) __builtin_trap();
        }
        ui::VisibleText(text, markup);
    }
    // Text made literal shows exactly as it stood, once it is valid UTF-8.
    const std::string visible = ui::VisibleText(text, false);
    if (ui::VisibleText(ui::Literal(visible)) != visible) __builtin_trap();
    return 0;
}
