#pragma once
// Hint numbers sent through CSubject::Notify. The application shell uses 1, 4, 5, 6,
// 14 to 17, 26, 28 to 33, 40, 41, 44 and 45 among its own windows; none of them may be
// reused with another meaning.

enum ETHint : int {
    HINT_COMBO_SWITCHED = 1,           // a combo-box container: first = the container, second = the entry shown
    HINT_REMOTE_DRAW = 4,              // a remote drawing window without owner: first = the draw request, second = the item id
    HINT_CREATING_PROJECT_TREE = 5,    // the home screen, before it makes its project tree
    HINT_SELECTOR_CHANGED = 6,         // a project's window set: one of its selectors changed
    HINT_SELECTION_CHANGED = 7,        // a selector without a fixed sender; heard as hint 1
    HINT_PROPERTY_CHANGED = 10,        // a page: first = the item's index (-1: not one of its items)
    HINT_PROVIDER_ITEMS_CHANGED = 11,  // a property page: the grids that show it refill
    HINT_GRID_REFILLED = 12,           // a grid after it refilled from its page
    HINT_ITEM_VALUE_CHANGED = 13,      // a property item after a user edit
    HINT_LIST_SOURCE_SET = 14,         // the property list window
    HINT_LIST_SELECTION_CHANGED = 15,
    HINT_LIST_ENTRY_EDITED = 16,
    HINT_LIST_ENTRY_DELETED = 17,
    HINT_ELEMENT_ADDED = 18,           // a collection: first = the element
    HINT_ELEMENT_CHANGED = 19,
    HINT_ELEMENT_REMOVED = 20,         // first = the removed element's former address
    HINT_SHOW_WINDOW_SET = 26,         // in the low 16 bits; the high 16 bits: the window set's index
    HINT_CHECK_LINK_CLICKED = 28,      // the checks summary's list: first = the check's key
    HINT_BEFORE_TAB_ACTIVATED = 29,    // a tab container: first = the tab's index
    HINT_AFTER_TAB_ACTIVATED = 30,
    HINT_HOME_PAGE_SHOWN = 31,         // the home screen
    HINT_BEFORE_WINDOW_SET_SHOWN = 32, // the home screen: first = the set's index, second = the set
    HINT_AFTER_WINDOW_SET_SHOWN = 33,
    HINT_RESULTS_RECALCULATED = 34,
    HINT_GOVERNING_CHECKS_REBUILT = 35,
    HINT_INPUT_MODIFIED = 36,          // first = the property index
    HINT_TITLE_BLOCK_CHANGED = 37,
    HINT_LOAD_COMBINATIONS_EDITED = 38,
    HINT_UNITS_CHANGED = 39,
    HINT_AFTER_PREFERENCES = 40,
    HINT_BEFORE_PREFERENCES = 41,
    HINT_REPORT_ITEM_CHANGED = 89,     // a report item whose drawing changed: its report redraws
    HINT_SEISMIC_FRICTION_RULE_RAN = 200,
};
