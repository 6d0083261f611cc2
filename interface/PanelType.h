#pragma once
// The label of a pop-up panel. Each panel carries one so that the scene reads
// plainly; no code branches on it.

enum class PanelType { MainMenu = 0, Gameplay = 1, Fail = 2, Win = 3, Settings = 4, NoInternet = 5 };
