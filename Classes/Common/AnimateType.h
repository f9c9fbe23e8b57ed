#pragma once

/// The keys of the table "FightAnimation". Other tables may name rows that are not listed here.
enum class AnimateType {
    None = 0,
    StructureHit = 2,
    Intercept = 3,
    ShieldHit = 7,
    FortressHit = 12,
    SectionStart = 19,
    TeamDestroyed = 20,
    HeavyLock = 22,
    ParticleLock = 23,
    CollectHe3 = 35,
    CollectTerritory = 36,
    ShockWave = 37,
    HudHighlight = 38,
    MergeSlot = 39,
    MergeSucceeded = 40,
    MergeFailed = 41,
    MergePair = 42,
    MergeTriple = 43,
    CollectMetal = 55,
    CollectGold = 56,
};
