#!/usr/bin/env bash
echo "e2e: nothing yet"
