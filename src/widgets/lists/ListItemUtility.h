// Sets and finds the texts of list rows. Anything that is missing makes these do nothing.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vantor {

class Component;
namespace ui {
class Label;
}

namespace ListItemUtility {

using Names = std::initializer_list<std::string_view>;

// With `setActive`, also activates every object from the label's up to the root's, or to the top without a root.
void SetText(const Component* root, ui::Label* textBlock, std::string value, bool setActive);
// Points `textBlock` at the first label under the root that bears one of the names, unless it already does.
void ResolveTextBlock(const Component* root, ui::Label*& textBlock, Names names);
bool IsNamed(const Component* component, Names names);

}  // namespace ListItemUtility
}  // namespace vantor
