#pragma once
// Counts what the prison does over a run (cars parked, checks paid, work cycles paid) by
// listening to the game's own events, for the driver's status line.
struct PrisonTally {
    long long cars = 0;
    long long checks = 0;
    long long cycles = 0;

    // Starts counting into the one tally of the run; the listeners stay for the whole run, as
    // the event table does, so renovations and scene reloads keep counting.
    static PrisonTally& Start();
};
