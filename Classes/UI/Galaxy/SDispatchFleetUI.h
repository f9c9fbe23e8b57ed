#pragma once

/// Sends some of the fleets at home to another galaxy.
class SDispatchFleetUI {
public:
    /// `kind` is 1 for a corps' resource field, and otherwise 0.
    static void show(int galaxyId, int kind);
};
