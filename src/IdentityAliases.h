#pragma once

// Short names for the identity classes, the same in every file that uses them. Only source
// files include it, beside the identity headers they use; headers spell the names out.
class AppErrorIdentity;
class JRVSuiteAnswerChoiceIdentity;
class JRVSuiteApplicationIdentity;
class JRVSuiteAppSettingIdentity;
class JRVSuiteButtonIdentity;
class JRVSuiteCommandIdentity;
class JRVSuiteLabelIdentity;
class JRVSuiteProductionIdentity;
class JRVSuiteQuestionOrderIdentity;
class JRVSuiteQuestionStateIdentity;
class JRVSuiteStateIdentity;
class JRVSuiteToolbarIdentity;
class JRVSuiteToolbarStateIdentity;
class JRVSuiteViewIdentity;
class QuestionTypeIdentity;
class ScaleModeIdentity;
class StandardAnimationIdentity;
class SwipeTypeIdentity;

// Navigation
using S = JRVSuiteStateIdentity;
using C = JRVSuiteCommandIdentity;
using P = JRVSuiteProductionIdentity;
using V = JRVSuiteViewIdentity;
using Anim = StandardAnimationIdentity;
using Gesture = SwipeTypeIdentity;
using Scale = ScaleModeIdentity;

// Toolbars
using T = JRVSuiteToolbarIdentity;
using TS = JRVSuiteToolbarStateIdentity;
using B = JRVSuiteButtonIdentity;
using Label = JRVSuiteLabelIdentity;

// Study data and settings
using AppId = JRVSuiteApplicationIdentity;
using Q = JRVSuiteQuestionStateIdentity;
using QType = QuestionTypeIdentity;
using Order = JRVSuiteQuestionOrderIdentity;
using Letter = JRVSuiteAnswerChoiceIdentity;
using Setting = JRVSuiteAppSettingIdentity;
using Err = AppErrorIdentity;
