#include "QuestionTypeIdentity.h"

JRV_IDENTITY_REGISTRATION(QuestionTypeIdentity, JRV_QUESTION_TYPE_IDENTITIES);
