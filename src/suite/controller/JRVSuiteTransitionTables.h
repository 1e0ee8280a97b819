#pragma once
#include "controller/State.h"

#include <QHash>
#include <initializer_list>
#include <utility>

class StateIdentity;

// The transition maps of the table groups, one map per state, written state by state
// in the order the controller defines them.
class JRVSuiteTransitionTables {
public:
    using Registry = QHash<const StateIdentity*, State::Transitions>;
    using Row = std::pair<const CommandIdentity*, std::shared_ptr<const StateTransition>>;

    static State::Transitions defineTransitions(std::initializer_list<Row> rows);

    static void defineCommonStateTransitions(Registry& registry);
    static void defineSuiteStateTransitions(Registry& registry);
    static void defineRNStateTransitions(Registry& registry);
    static void defineFCStateTransitions(Registry& registry);
    static void defineMCStateTransitions(Registry& registry);
    static void defineFEStateTransitions(Registry& registry);
};
