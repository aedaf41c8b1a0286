/*
 * Names the match model's states through `EnumName`. Each list must keep the order of its
 * enumerators, counted from 0.
 */
#include "rules/GameModel.h"

#include "rules/EnumName.h"

namespace vantor {

std::string ToString(GameModel::WonState state) {
    return EnumName(state, 0, {"undefined", "Won", "Lost"});
}

std::string ToString(GameModel::RoundWonResult result) {
    // Here `undefined` comes last, as number 6, whereas in the other two lists it is 0.
    return EnumName(result, 0,
                    {"byPoints", "by16er", "by24er", "by4andLast", "byBadMove", "byTimeUpFail", "undefined"});
}

std::string ToString(GameModel::GameProgessionState state) {
    return EnumName(state, 0,
                    {"undefined", "initialized", "rulesdefined", "created", "inititated", "shuffled", "faned",
                     "lastCardChosen", "dealed", "playing", "wonRound", "wonGame", "wonMatch"});
}

}  // namespace vantor
