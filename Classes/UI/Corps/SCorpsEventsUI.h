#pragma once

/// What has happened in and to the corps.
class SCorpsEventsUI {
public:
    static void show(int page);
};
