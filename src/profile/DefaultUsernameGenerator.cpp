/*
 * Puts a name together from three random draws. Nothing here checks whether another player has it
 * already; 47 adjectives, 48 nouns and 90,000 numbers give 203,040,000 combinations.
 */
#include "profile/DefaultUsernameGenerator.h"

#include <fmt/core.h>

#include <span>

#include "base/Random.h"

namespace vantor::DefaultUsernameGenerator {
namespace {

constexpr const char* kAdjectives[] = {"Crusty",  "Greasy", "Sweaty", "Lumpy", "Soggy",  "Flaky",  "Gassy",  "Lazy",
                                       "Awkward", "Pasty",  "Dizzy",  "Puffy", "Clumsy", "Wobbly", "Smelly", "Chunky",
                                       "Moldy",   "Stinky", "Funky",  "Dumb",  "Loopy",  "Farty",  "Snarky", "Sloppy",
                                       "Creepy",  "Goofy",  "Rusty",  "Weird", "Derpy",  "Sniffy", "Wonky",  "Scabby",
                                       "Toothy",  "Sassy",  "Crabby", "Itchy", "Drooly", "Yappy",  "Ugly",   "Grouchy",
                                       "Sketchy", "Meaty",  "Dopey",  "Burpy", "Ragged", "Mopey",  "Grumpy"};

// With the present words a name has at most 21 characters: seven for the adjective, eight for the
// noun, the underscore and five digits.
constexpr const char* kNouns[] = {
    "Donkey",  "Muffin", "Goblin",  "Pickle",   "Toad",     "Sock",     "Troll",   "Pigeon", "Waffle",  "Ferret",
    "Hamster", "Banana", "Taco",    "Sausage",  "Lobster",  "Monkey",   "Gremlin", "Tuna",   "Puffin",  "Sloth",
    "Cat",     "Walrus", "Potato",  "Cabbage",  "Dumpling", "Mongoose", "Moose",   "Hippo",  "Yeti",    "Weasel",
    "Noodle",  "Fungus", "Pancake", "Meatball", "Puppy",    "Crab",     "Salami",  "Rat",    "Penguin", "Blob",
    "Maggot",  "Beetle", "Clown",   "Lizard",   "Cow",      "Duck",     "Oyster",  "Snail"};

const char* Pick(std::span<const char* const> words, Random& random) {
    // The upper bound of Range is left out of the draw, so the size is the right bound and the
    // last word can still come up. The list must not be empty.
    return words[random.Range(0, static_cast<int>(words.size()))];
}

}  // namespace

std::string GenerateUsername(Random& random) {
    const char* adjective = Pick(kAdjectives, random);
    const char* noun = Pick(kNouns, random);
    // Draws from 10,000 to 99,999, which gives five digits without padding.
    return fmt::format("{}{}_{}", adjective, noun, random.Range(10'000, 100'000));
}

}  // namespace vantor::DefaultUsernameGenerator
