#pragma once

/// The keys of the table "FightAnimation". Other tables may name rows that are not listed here.
enum class AnimateType {
    None = 0,
    StructureHit = 2,
    PanelShot = 3,
    ShieldHit = 7,
    FortressHit = 12,
    SectionStart = 19,
    TeamDestroyed = 20,
    FirstTargetMark = 22,
    SecondTargetMark = 23,
    CollectHe3 = 35,
    CollectTerritory = 36,
    FortressBlast = 37,
    HudHighlight = 38,
    MergeStart = 39,
    MergeSucceeded = 40,
    MergeFailed = 41,
    MergeSwirl = 42,
    MergeTripleSwirl = 43,
    CollectMetal = 55,
    CollectGold = 56,
};
